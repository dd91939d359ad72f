/*
 * Derives flags from a question's counts and words them, as a short label or as a sentence with
 * figures. FlagsOf decides, and the two text functions only describe what it found. One question
 * can carry several flags, which come in a fixed order: too easy, below chance, key errors, idle
 * distractors.
 */
#include "bankpack/results/item_flags.h"

namespace {

constexpr std::size_t TooEasyAsks = 10;
constexpr std::size_t TooEasyPercent = 95;
constexpr std::size_t IdleDistractorAsks = 20;

constexpr Chosen WrongAnswers[] = {Chosen::FirstWrong, Chosen::SecondWrong};

std::size_t Times(const QuestionFigures& figures, Chosen chosen) { return figures.chosen[static_cast<int>(chosen)]; }

std::string Count(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string RightIn(const QuestionFigures& figures) {
  return "right in " + std::to_string(figures.Right()) + " of " + Count(figures.asked, "ask", "asks") + " (" +
         PercentText(figures.Right(), figures.asked) + ")";
}

}  // namespace

std::vector<ItemFlag> FlagsOf(const QuestionFigures& figures) {
  std::vector<ItemFlag> flags;
  const std::size_t right = figures.Right();
  // Whole-number arithmetic, so the limit is exact: 19 of 20 gives 1900 against 1900 and is not
  // flagged, 20 of 20 is. With 10 asks all 10 must be right.
  if (figures.asked >= TooEasyAsks && right * 100 > TooEasyPercent * figures.asked) flags.push_back({FlagKind::TooEasy});
  // No least number of asks here: a single wrong answer is enough. 6 right of 20 gives 18 and is
  // flagged, 7 gives 21 and is not; with no asks 0 < 0 is false.
  if (right * 3 < figures.asked) flags.push_back({FlagKind::BelowChance});
  for (Chosen wrong : WrongAnswers) {
    // A tie raises no flag, and both wrong answers can be flagged at once.
    if (Times(figures, wrong) > right) flags.push_back({FlagKind::KeyError, wrong});
  }
  for (Chosen wrong : WrongAnswers) {
    if (figures.asked >= IdleDistractorAsks && Times(figures, wrong) == 0) {
      flags.push_back({FlagKind::DistractsNobody, wrong});
    }
  }
  return flags;
}

std::string FlagLabel(const ItemFlag& flag) {
  const std::string answer = std::string(" (") + ChosenName(flag.wrong) + ")";
  switch (flag.kind) {
    case FlagKind::TooEasy:
      return "too easy";
    case FlagKind::BelowChance:
      return "below chance";
    case FlagKind::KeyError:
      return "key error" + answer;
    case FlagKind::DistractsNobody:
      return "distracts nobody" + answer;
  }
  // Reached only by a value outside the named kinds.
  return "";
}

std::string FlagText(const ItemFlag& flag, const QuestionFigures& figures) {
  const std::string wrong = ChosenName(flag.wrong);
  switch (flag.kind) {
    case FlagKind::TooEasy:
      return "too easy for its level: " + RightIn(figures);
    case FlagKind::BelowChance:
      return "below chance: " + RightIn(figures) + "; check the marked answer";
    case FlagKind::KeyError:
      return "likely key error: " + wrong + " chosen " + Count(Times(figures, flag.wrong), "time", "times") +
             ", the right answer " + Count(figures.Right(), "time", "times");
    case FlagKind::DistractsNobody:
      return wrong + " distracts nobody: never chosen in " + Count(figures.asked, "ask", "asks");
  }
  return "";
}
