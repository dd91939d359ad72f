// The whole program on the scripted backend for tens of thousands of
// answers: start-up, the menu, every format and random keys (H, S, #, A,
// the digits, arrows, menu letters, now and then Q), with the drill
// state's invariants checked at every answer. A run that ends (Q, the
// hardest level completed, a wrong access code) is started again.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "bank/bank_directory.h"
#include "bank/question_bank.h"
#include "console/console.h"
#include "engine/drill_state.h"
#include "fixture_bank.h"
#include "scripted_console.h"
#include "shell/format_menu.h"
#include "shell/startup.h"

namespace {

// What an answer may change: the drill state and every record's flags.
struct DrillSnapshot {
  DrillStateValues state;
  std::array<std::vector<bool>, LevelCount + 1> right, wrong;  // [level][question - 1]
};

DrillSnapshot TakeSnapshot() {
  DrillSnapshot snapshot{DrillState, {}, {}};
  for (int level = 1; level <= LevelCount; ++level) {
    for (const QuestionRecord& record : QuestionBank.records[level]) {
      snapshot.right[level].push_back(record.answeredRight);
      snapshot.wrong[level].push_back(record.answeredWrong);
    }
  }
  return snapshot;
}

int Count(const std::vector<bool>& flags) { return static_cast<int>(std::count(flags.begin(), flags.end(), true)); }

// Empty when the state is one a run may be in between answers, or at its
// end when the hardest level has been completed.
std::string BrokenStateInvariant(const DrillSnapshot& now) {
  const DrillStateValues& s = now.state;
  if (s.currentLevel < 1 || s.currentLevel > LevelCount) return "the level is " + std::to_string(s.currentLevel);
  for (int level = 1; level <= LevelCount; ++level) {
    const std::string where = " in level " + std::to_string(level);
    if (s.correctCount[level] != Count(now.right[level])) return "the right count differs from the flags" + where;
    if (s.missedCount[level] != Count(now.wrong[level])) return "the missed count differs from the flags" + where;
    const bool completed = level == LevelCount && s.allHardestDone;
    if (completed != (Count(now.right[level]) == static_cast<int>(now.right[level].size()))) {
      return completed ? "the run was completed with questions left" + where : "every question is right" + where;
    }
    bool open = false;
    for (std::size_t k = 0; k < now.right[level].size(); ++k) open = open || (!now.right[level][k] && !now.wrong[level][k]);
    if (!open && !completed) return "no open question is left" + where;
  }
  return {};
}

// Empty when one answer took the run from `before` to `after` as the verdict says.
std::string BrokenAnswerInvariant(const DrillSnapshot& before, const DrillSnapshot& after) {
  const DrillStateValues& was = before.state;
  const DrillStateValues& is = after.state;
  if (is.totalAnswered != was.totalAnswered + 1) return "the answers did not rise by one";
  const int level = is.previousLevel;
  if (level != was.currentLevel) return "the answer was judged in another level than it was asked in";
  if (std::abs(is.currentLevel - level) > 1) return "the level moved by more than one step";
  const int asked = is.currentQuestion;
  if (asked < 1 || asked > static_cast<int>(before.right[level].size())) return "no question was asked";
  if (before.right[level][asked - 1] || before.wrong[level][asked - 1]) return "the question asked was not open";
  // The verdict went from the format to the judge; the total of right answers tells which it was.
  const bool judgedRight = is.totalCorrect == was.totalCorrect + 1;
  if (!judgedRight && is.totalCorrect != was.totalCorrect) return "the right answers neither rose by one nor stayed";
  for (int other = 1; other <= LevelCount; ++other) {
    if (other == level) continue;
    if (is.correctCount[other] != was.correctCount[other] || is.missedCount[other] != was.missedCount[other]) {
      return "the counts of a level not answered in changed";
    }
  }
  // A count rises by one, or the level's reset has just set it back to 0.
  const int right = is.correctCount[level], missed = is.missedCount[level];
  const bool rightRose = right == was.correctCount[level] + 1;
  const bool missedRose = missed == was.missedCount[level] + 1;
  const bool countsFollow = judgedRight
                                ? (rightRose || right == 0) && (missed == was.missedCount[level] || missed == 0)
                                : (missedRose || missed == 0) && right == was.correctCount[level];
  if (!countsFollow) return "the level's counts did not follow the verdict";
  if ((rightRose && !after.right[level][asked - 1]) || (missedRose && !after.wrong[level][asked - 1])) {
    return "the flag went to another question than the one answered";
  }
  return BrokenStateInvariant(after);
}

std::string Describe(const DrillStateValues& s) {
  std::string text = "level " + std::to_string(s.previousLevel) + " -> " + std::to_string(s.currentLevel) +
                     ", question " + std::to_string(s.currentQuestion) + ", " + std::to_string(s.totalCorrect) + "/" + std::to_string(s.totalAnswered) + "; counts";
  for (int level = 1; level <= LevelCount; ++level) {
    text += " " + std::to_string(s.correctCount[level]) + "+" + std::to_string(s.missedCount[level]);
  }
  return text;
}

// Keys a student might press anywhere, weighted: the answers most, the
// other keys of the formats and the menu often enough to be met.
struct WeightedKeys {
  std::vector<std::string> keys;
  std::vector<int> weights;
};

WeightedKeys StudentKeys() {
  const std::string left{'\0', 75}, right{'\0', 77}, up{'\0', 72}, down{'\0', 80};
  return {{"1", "2", "3", "0", "4", "7", "9", "H", "h", "S", "#", "A", "M", "B", "R", "C", "U", "\r", " ",
           "\x1b", "x", left, right, up, down},
          {30, 30, 30, 1, 1, 1, 1, 3, 1, 3, 4, 4, 3, 3, 3, 1, 1, 4, 2, 1, 2, 2, 2, 1, 1}};
}

constexpr std::string_view MenuPrompt = "Please enter your choice:";
// The menu letters of multiple choice, bomber, submarine and race car.
constexpr std::array<char, 4> Formats = {'M', 'B', 'A', 'R'};

class Soak {
 public:
  explicit Soak(ScriptedPlatform& platform) : keys_(platform), choose_(keysToPress_.weights.begin(), keysToPress_.weights.end()) {}

  // Runs the drill again and again until `answers` have been given.
  void Run(long answers) {
    target_ = answers;
    keys_.WatchKeyChecks([this] { AtKeyCheck(); });
    while (answered_ < target_ && failure_.empty()) {
      before_.reset();
      try {
        // RunDrill's steps, with a look at the state after start-up and at
        // each choice the menu returns.
        StartUp();
        StartRun();
        for (;;) {
          format_ = ShowFormatMenu();
          EndLine();
          DispatchFormatChoice(format_);
        }
      } catch (const ScriptExhausted&) {
        // Thrown here to stop the soak; the backend throws it only if a key is wanted that was not pressed.
        if (answered_ < target_ && failure_.empty()) failure_ = "the program wanted a key the student did not press";
      } catch (const ProgramEnd& end) {
        if (end.exitCode != 0) failure_ = "the run ended with " + std::to_string(end.exitCode) + ": " + end.message;
        // The answer that completes the hardest level ends the run before any key check.
        if (before_ && DrillState.totalAnswered != before_->state.totalAnswered) CheckAnswer();
        ++runsEnded_;
      }
    }
    keys_.WatchKeyChecks(nullptr);
  }

  const std::string& Failure() const { return failure_; }
  long Answered() const { return answered_; }
  int RunsEnded() const { return runsEnded_; }
  long AnswersIn(char format) const {
    const auto found = byFormat_.find(format);
    return found == byFormat_.end() ? 0 : found->second;
  }

 private:
  void AtKeyCheck() {
    if (!failure_.empty() || answered_ >= target_) throw ScriptExhausted{};
    if (before_ && DrillState.totalAnswered != before_->state.totalAnswered) CheckAnswer();
    if (keys_.KeysLeft() == 0) PressAKey();
  }

  // Start-up has given everything its start value.
  void StartRun() {
    DrillSnapshot now = TakeSnapshot();
    const DrillStateValues& s = now.state;
    bool fresh = s.currentLevel == 1 && s.totalAnswered == 0 && s.totalCorrect == 0;
    for (int level = 1; level <= LevelCount; ++level) {
      fresh = fresh && Count(now.right[level]) == 0 && Count(now.wrong[level]) == 0;
    }
    if (!fresh) failure_ = "the run did not start afresh: " + Describe(s);
    if (const std::string broken = BrokenStateInvariant(now); !broken.empty()) failure_ = "at start-up: " + broken;
    before_ = std::move(now);
  }

  void CheckAnswer() {
    DrillSnapshot after = TakeSnapshot();
    if (const std::string broken = BrokenAnswerInvariant(*before_, after); !broken.empty()) {
      failure_ = "answer " + std::to_string(answered_ + 1) + ": " + broken + "\n  before: " +
                 Describe(before_->state) + "\n  after:  " + Describe(after.state);
    }
    ++byFormat_[format_];
    ++answered_;
    before_ = std::move(after);
    keys_.ClearWaits();  // the log of waits grows with every answer and is not looked at here
  }

  // Now or after a few more frames of a game, as a student's hand would.
  void PressAKey() {
    keys_.QueueIdlePolls(std::uniform_int_distribution<int>(0, 30)(random_));
    // Quitting now and then starts a new run, but seldom enough that runs get far.
    if (std::uniform_int_distribution<int>(0, 3000)(random_) == 0) {
      keys_.QueueKeys("Q");
    } else if (TheScreen().RowText(25).starts_with(MenuPrompt) && std::bernoulli_distribution(0.8)(random_)) {
      // Mostly the format answered least so far, so the slow games get their share.
      keys_.QueueKey(static_cast<std::uint8_t>(*std::min_element(
          Formats.begin(), Formats.end(), [&](char a, char b) { return byFormat_[a] < byFormat_[b]; })));
    } else {
      keys_.QueueKeys(keysToPress_.keys[static_cast<std::size_t>(choose_(random_))]);
    }
  }

  ScriptedPlatform& keys_;
  const WeightedKeys keysToPress_ = StudentKeys();
  std::discrete_distribution<int> choose_;
  std::mt19937 random_{20260101};  // a fixed seed, so a failure comes back the same
  long target_ = 0;
  long answered_ = 0;
  int runsEnded_ = 0;
  std::optional<DrillSnapshot> before_;  // the state after the run's last answer (or its start)
  char format_ = ' ';                    // the menu letter of the format being played
  std::map<char, long> byFormat_;        // answers given in each format, by its menu letter
  std::string failure_;
};

struct SoakCase {
  const char* name;
  const char* dataDirectory;
  long answers;
};
void PrintTo(const SoakCase& c, std::ostream* out) { *out << c.name; }

class SoakTest : public ScriptedConsoleTest, public ::testing::WithParamInterface<SoakCase> {};

TEST_P(SoakTest, EveryAnswerKeepsTheDrillStateInvariants) {
  const SoakCase& c = GetParam();
  UseBankPlaces({c.dataDirectory});
  Soak soak(platform);
  soak.Run(c.answers);
  ASSERT_EQ(soak.Failure(), "");
  EXPECT_EQ(soak.Answered(), c.answers);
  for (char format : Formats) {
    EXPECT_GT(soak.AnswersIn(format), c.answers / 20) << "format " << format;
  }
  EXPECT_GT(soak.RunsEnded(), 0);
}

// The fixture's levels of two or three questions reset and complete all
// the time; the default bank's hundred a level keep a run going long.
INSTANTIATE_TEST_SUITE_P(Banks, SoakTest,
                         ::testing::Values(SoakCase{"FixtureBank", FIXTURE_DATA_DIR, 12'500},
                                           SoakCase{"DefaultBank", BANK_DATA_DIR, 12'500}),
                         [](const ::testing::TestParamInfo<SoakCase>& param) { return param.param.name; });

}  // namespace
