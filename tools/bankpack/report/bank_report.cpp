/*
 * Builds the report in two steps: ReportOn gathers figures and findings level by level, and
 * ReportText turns them into lines. A single ReportWriter serves all levels, because its map of
 * question words has to outlive a level to find repeats across the bank. Only questions that pass
 * Complete reach it, so the checks behind it can read all fields. A question whose answers are
 * three comparable numbers is judged by the middle value, any other by answer length, never by
 * both.
 */
#include "bankpack/report/bank_report.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <utility>

#include "bank/bank_format.h"
#include "bankpack/model/bank_characters.h"
#include "bankpack/model/readable_text.h"
#include "bankpack/pack/screen_fit.h"
#include "bankpack/report/characters_beyond_ascii.h"

namespace {

constexpr std::size_t LongAnswer = 20;
// An answer shorter than this is too common a string to count as given away.
constexpr std::size_t TellingAnswer = 2;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Complete(const SourceQuestion& question) {
  return std::all_of(question.fields.begin(), question.fields.end(),
                     [](const SourceText& text) { return text.line != 0 && !text.faulty; });
}

// k is 0 for the right answer and 1 or 2 for the wrong ones, which relies on the wrong answers
// coming directly after CorrectAnswer in the field order.
const std::string& Answer(const SourceQuestion& question, int k) { return question.fields[CorrectAnswer + k].text; }

// The three answers as numbers with one suffix, or nothing.
std::optional<std::array<AnswerNumber, 3>> NumberAnswers(const SourceQuestion& question) {
  std::array<AnswerNumber, 3> numbers;
  for (int k = 0; k < 3; ++k) {
    const std::optional<AnswerNumber> number = AnswerAsNumber(Answer(question, k));
    // Numbers with different suffixes cannot be compared by value: "5 km", "7 km" and "900 m" give
    // nothing, and the question is then judged by length.
    if (!number || (k > 0 && number->suffix != numbers[0].suffix)) return std::nullopt;
    numbers[k] = *number;
  }
  return numbers;
}

// Strictly longer than both: with lengths 9, 9 and 4 the right answer does not stand out, and the
// result is false.
bool RightIsLongest(const SourceQuestion& question) {
  return Answer(question, 0).size() > std::max(Answer(question, 1).size(), Answer(question, 2).size());
}

// "(27, 5 and 4 characters)": a give-away stands out from one-word answers.
std::string Lengths(const SourceQuestion& question) {
  return "(" + std::to_string(Answer(question, 0).size()) + ", " + std::to_string(Answer(question, 1).size()) +
         " and " + std::to_string(Answer(question, 2).size()) + " characters)";
}

std::size_t LongestAnswer(const SourceQuestion& question) {
  return std::max({Answer(question, 0).size(), Answer(question, 1).size(), Answer(question, 2).size()});
}

// An equal pair compares as 0 and fits neither case, so a right answer with the same value as a
// wrong one is not in the middle. For 5 against 3 and 9 the results are 1 and -1, which is.
bool RightIsMiddle(const std::array<AnswerNumber, 3>& numbers) {
  const int first = CompareNumbers(numbers[0], numbers[1]);
  const int second = CompareNumbers(numbers[0], numbers[2]);
  return (first > 0 && second < 0) || (first < 0 && second > 0);
}

std::string Lower(std::string text) {
  // The parameter is unsigned because std::tolower is undefined for negative values, which bytes
  // from 0x80 up would be where char is signed.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool HintGivesAnswer(const SourceQuestion& question) {
  if (question.hintMade) return false;  // the same words for every question, written by no one
  const std::string right = Lower(Answer(question, 0));
  if (right.size() < TellingAnswer) return false;
  // With "north" right and "northwest" wrong, a hint that says "northwest" also contains "north"
  // without pointing to it, so such questions are left out.
  for (int k = 1; k < 3; ++k) {
    if (Lower(Answer(question, k)).find(right) != std::string::npos) return false;
  }
  return Lower(BankTextOnOneLine(question.fields[Hint].text)).find(right) != std::string::npos;
}

// The question's words, lower case and sorted: equal for the same words in any order.
std::string WordKey(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  // The added blank ends the last word; without it that word would never reach the list.
  for (char c : Lower(BankTextOnOneLine(text)) + " ") {
    if (std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) {
      word.push_back(c);
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      // A moved-from string holds an unspecified value, so it is cleared before the next word is
      // collected.
      word.clear();
    }
  }
  std::sort(words.begin(), words.end());
  std::string key;
  // The blank after each word keeps "ab c" and "a bc" apart. "So is it?" and "It is so" both give
  // "is it so ".
  for (const std::string& w : words) key += w + " ";
  return key;
}

std::string Where(const std::string& file, int line) { return file + ":" + std::to_string(line); }

// Runs the screen check on this one question with diagnostics of its own, so a question with
// several texts too long still counts once and its warnings go no further.
bool FitsTheScreen(const std::string& file, const SourceQuestion& question) {
  Diagnostics diagnostics;
  WarnAboutScreenFit(file, {question}, diagnostics);
  return diagnostics.warnings.empty();
}

void FindAnswerForms(LevelReport& level, const std::string& file, const SourceQuestion& question) {
  const int answerLine = question.fields[CorrectAnswer].line;
  // The length test hangs on the outer if: three numbers whose right one is not in the middle are
  // not tested for length. CountFigures splits the questions the same way, so findings and figures
  // agree.
  if (const auto numbers = NumberAnswers(question)) {
    if (RightIsMiddle(*numbers)) {
      level.findings.push_back({file, answerLine, "the right answer is the middle one of the three numbers"});
    }
  } else if (RightIsLongest(question)) {
    level.findings.push_back({file, answerLine, "the right answer is the longest of the three " + Lengths(question)});
  }
  if (question.hintMade) {
    level.findings.push_back({file, question.line, "the question has no hint of its own; it shows the made one"});
  }
  if (HintGivesAnswer(question)) {
    ++level.hintsGivingAnswer;
    level.findings.push_back({file, question.fields[Hint].line,
                              "the hint holds the right answer \"" + BankTextAsUtf8(Answer(question, 0)) + "\""});
  }
}

void CountFigures(const SourceQuestion& question, LevelFigures& figures) {
  if (const auto numbers = NumberAnswers(question)) {
    ++figures.middleNumber.of;
    if (RightIsMiddle(*numbers)) ++figures.middleNumber.count;
    return;
  }
  const bool longest = RightIsLongest(question);
  ++figures.longest.of;
  if (longest) ++figures.longest.count;
  // The longest of the three answers decides, whether right or wrong. Lengths 12, 27 and 5 raise
  // both totals and neither count; 12, 9 and 4 raise only the first total.
  if (LongestAnswer(question) >= LongAnswer) {
    ++figures.longestAmongLong.of;
    if (longest) ++figures.longestAmongLong.count;
  }
}

// Each whole question once, levels in order, so that a question is a
// near-duplicate of one before it anywhere in the bank.
class ReportWriter {
 public:
  void Add(LevelReport& level, const std::string& file, const SourceQuestion& question) {
    ++level.questions;
    if (!FitsTheScreen(file, question)) ++level.withScreenFitWarnings;
    CountFigures(question, level.figures);
    FindAnswerForms(level, file, question);
    FindNearDuplicate(level, file, question);
  }

 private:
  void FindNearDuplicate(LevelReport& level, const std::string& file, const SourceQuestion& question) {
    const std::string key = WordKey(question.fields[QuestionText].text);
    // A text without any letters or digits has no words to compare; without this line all such
    // questions would pass for repeats of each other.
    if (key.empty()) return;
    // try_emplace leaves an existing entry alone, so a third question with the same words is also
    // reported against the first, not the second.
    const auto [first, isNew] = firstWithWords_.try_emplace(key, file, question.line);
    if (isNew) return;
    ++level.nearDuplicates;
    level.findings.push_back(
        {file, question.line, "the question has the words of the one at " + Where(first->second.first, first->second.second)});
  }

  std::map<std::string, std::pair<std::string, int>> firstWithWords_;  // by the question's words
};

// By file, in the order the level's files come, then by line.
void SortFindings(std::vector<Diagnostic>& findings, const std::vector<LevelFile>& files) {
  const auto fileIndex = [&](const Diagnostic& d) {
    // A finding whose file is not in the list gets the index past the end and sorts last.
    return std::find_if(files.begin(), files.end(), [&](const LevelFile& f) { return f.name == d.file; }) - files.begin();
  };
  // Stable, so findings on the same line keep the order in which the checks added them.
  std::stable_sort(findings.begin(), findings.end(), [&](const Diagnostic& a, const Diagnostic& b) {
    const auto first = fileIndex(a), second = fileIndex(b);
    return first != second ? first < second : a.line < b.line;
  });
}

std::string Figure(const Ratio& ratio) {
  if (ratio.of == 0) return "no such questions";
  return std::to_string(ratio.count) + " of " + std::to_string(ratio.of) + " (" +
         std::to_string(static_cast<int>(std::lround(ratio.Percent()))) + " %)";
}

}  // namespace

// Reads sign, whole digits, fraction and suffix from left to right, then strips zeros so that
// equal values have equal parts. "-07.50 km" gives negative, "7", "5" and " km". At least one
// digit must come before the point, so ".5" is no number.
std::optional<AnswerNumber> AnswerAsNumber(const std::string& answer) {
  AnswerNumber number;
  std::size_t at = 0;
  if (at < answer.size() && (answer[at] == '+' || answer[at] == '-')) number.negative = answer[at++] == '-';
  const std::size_t wholeStart = at;
  while (at < answer.size() && IsDigit(answer[at])) ++at;
  if (at == wholeStart) return std::nullopt;
  number.whole = answer.substr(wholeStart, at - wholeStart);
  // A point belongs to the number only if a digit follows; in "5." it stays in the suffix.
  if (at + 1 < answer.size() && answer[at] == '.' && IsDigit(answer[at + 1])) {
    const std::size_t fractionStart = ++at;
    while (at < answer.size() && IsDigit(answer[at])) ++at;
    number.fraction = answer.substr(fractionStart, at - fractionStart);
  }
  number.suffix = answer.substr(at);
  // For "00" the search returns npos, and the min turns that into the whole length, so zero
  // becomes an empty string.
  number.whole.erase(0, std::min(number.whole.find_first_not_of('0'), number.whole.size()));
  // Where the fraction is empty or all zeros, npos + 1 wraps to 0 and everything is erased.
  number.fraction.erase(std::min(number.fraction.find_last_not_of('0') + 1, number.fraction.size()));
  if (number.whole.empty() && number.fraction.empty()) number.negative = false;  // -0 is 0
  return number;
}

// Works on the digit strings, so numbers of any length compare without overflow or rounding. Both
// must come from AnswerAsNumber, since the shortcuts below need the zeros stripped.
int CompareNumbers(const AnswerNumber& a, const AnswerNumber& b) {
  if (a.negative != b.negative) return a.negative ? -1 : 1;
  // Without leading zeros the longer whole part is the larger, "12" over "9"; at equal length text
  // order is number order.
  int magnitude = a.whole.size() != b.whole.size() ? (a.whole.size() < b.whole.size() ? -1 : 1)
                                                   : a.whole.compare(b.whole);
  // Fractions compare as text from the point on: "5" comes after "45", as 0.5 is more than 0.45.
  if (magnitude == 0) magnitude = a.fraction.compare(b.fraction);
  magnitude = magnitude < 0 ? -1 : magnitude > 0 ? 1 : 0;
  // Between two negatives the larger magnitude is the smaller number: -5 is below -3.
  return a.negative ? -magnitude : magnitude;
}

// Counts every question it is given; unlike ReportOn it does not leave out incomplete ones, so
// that choice is the caller's.
LevelFigures FiguresOf(const std::vector<SourceQuestion>& questions) {
  LevelFigures figures;
  for (const SourceQuestion& question : questions) CountFigures(question, figures);
  return figures;
}

std::array<LevelReport, LevelCount> ReportOn(const BankLevels& levels) {
  std::array<LevelReport, LevelCount> report;
  ReportWriter writer;
  for (int level = 0; level < LevelCount; ++level) {
    std::vector<std::string> names;
    for (const LevelFile& file : levels[level]) {
      names.push_back(file.name);
      for (const SourceQuestion& question : file.questions) {
        if (Complete(question)) writer.Add(report[level], file.name, question);
      }
    }
    report[level].files = WordList(names);
    // Has to wait until all files of the level are added, since the findings come in question by
    // question and their order depends on the whole file list.
    SortFindings(report[level].findings, levels[level]);
    // Looks at all questions of the level, including those that Complete kept out of the figures.
    report[level].beyondAscii = CharactersBeyondAscii(levels[level]);
  }
  return report;
}

std::string ReportText(const std::array<LevelReport, LevelCount>& report) {
  std::string text;
  for (int level = 0; level < LevelCount; ++level) {
    const LevelReport& r = report[level];
    if (r.files.empty()) continue;  // a check of files that give other levels only
    const LevelFigures& f = r.figures;
    text += "report on level " + std::to_string(level + 1) + ", " + r.files + ": " + std::to_string(r.questions) +
            " questions, " + std::to_string(r.withScreenFitWarnings) + " with screen-fit warnings\n";
    text += "  right answer the longest: " + Figure(f.longest) + "; chance is 33 %\n";
    text += "    where an answer has 20+ characters: " + Figure(f.longestAmongLong) + "\n";
    text += "  right answer the middle number: " + Figure(f.middleNumber) + "; chance is 33 %\n";
    text += "  hints that hold the right answer: " + std::to_string(r.hintsGivingAnswer) + "\n";
    text += "  near-duplicate questions: " + std::to_string(r.nearDuplicates) + "\n";
    text += "  characters beyond ASCII: " + (r.beyondAscii.empty() ? "none" : r.beyondAscii) + "\n";
    for (const Diagnostic& finding : r.findings) text += "  " + FormatFault(finding) + "\n";
  }
  return text;
}
