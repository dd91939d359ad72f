#include "bankpack/results/record_row.h"

#include <initializer_list>

#include "bank/question_bank.h"

namespace {

using Fields = std::vector<std::string_view>;

// The columns by place.
enum Column : std::size_t {
  Time, Student, Run, Bank, RowKind, Level, Question, Format,
  ChosenAnswer, Correct, HintSeen, Seconds, LevelAfter, Average, Completed
};

// More of a value than this is not shown in a message.
constexpr std::size_t ShownLength = 32;
// The longest time to answer taken, in whole seconds' digits: a question
// left on the screen for days is still a number, not an overflow.
constexpr std::size_t SecondsDigits = 7;

// The value as a message quotes it, on one line.
std::string Quoted(std::string_view value) {
  std::string shown = "\"";
  for (char c : value.substr(0, ShownLength)) shown.push_back(static_cast<unsigned char>(c) < ' ' ? '?' : c);
  return shown + (value.size() > ShownLength ? "...\"" : "\"");
}

std::string ColumnName(Column column) { return std::string(RecordColumns[column]); }

std::string Holds(const Fields& fields, Column column, const std::string& expected) {
  return "the " + ColumnName(column) + " column holds " + Quoted(fields[column]) + ", not " + expected;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A whole number of at most `digits` digits.
std::optional<int> WholeNumber(std::string_view text, std::size_t digits = 9) {
  if (text.empty() || text.size() > digits) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<int> NumberIn(std::string_view text, int low, int high) {
  const std::optional<int> value = WholeNumber(text);
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

// "12" or "12.5", in tenths.
std::optional<int> Tenths(std::string_view text) {
  const std::size_t point = text.find('.');
  const std::optional<int> whole = WholeNumber(text.substr(0, point), SecondsDigits);
  if (!whole) return std::nullopt;
  if (point == std::string_view::npos) return *whole * 10;
  if (text.size() != point + 2 || !IsDigit(text[point + 1])) return std::nullopt;
  return *whole * 10 + (text[point + 1] - '0');
}

std::optional<bool> YesOrNo(std::string_view text) {
  if (text == "yes") return true;
  if (text == "no") return false;
  return std::nullopt;
}

std::optional<std::uint64_t> HexDigits(std::string_view text) {
  if (text.size() != 16) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    int digit = -1;
    if (IsDigit(c)) digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return std::nullopt;
    value = value << 4 | static_cast<std::uint64_t>(digit);
  }
  return value;
}

// 2026-12-20T09:41:07+01:00: each field's place in the text and its range.
bool IsTimestamp(std::string_view text) {
  constexpr std::string_view Shape = "dddd-dd-ddTdd:dd:dd+dd:dd";
  if (text.size() != Shape.size()) return false;
  for (std::size_t i = 0; i < Shape.size(); ++i) {
    const bool fits = Shape[i] == 'd' ? IsDigit(text[i]) : Shape[i] == '+' ? text[i] == '+' || text[i] == '-'
                                                                          : text[i] == Shape[i];
    if (!fits) return false;
  }
  const struct {
    std::size_t at;
    int low, high;
  } ranges[] = {{5, 1, 12}, {8, 1, 31}, {11, 0, 23}, {14, 0, 59}, {17, 0, 60}, {20, 0, 14}, {23, 0, 59}};
  for (const auto& range : ranges) {
    const int value = (text[range.at] - '0') * 10 + (text[range.at + 1] - '0');  // the shape made both digits
    if (value < range.low || value > range.high) return false;
  }
  return true;
}

// Columns that the kind of row leaves empty.
std::optional<std::string> FilledColumn(const Fields& fields, std::initializer_list<Column> columns, const char* kind) {
  for (Column column : columns) {
    if (!fields[column].empty()) {
      return std::string("an ") + kind + " row leaves the " + ColumnName(column) + " column empty; it holds " +
             Quoted(fields[column]);
    }
  }
  return std::nullopt;
}

std::optional<std::string> ReadCommon(const Fields& fields, ResultsRow& row) {
  if (!IsTimestamp(fields[Time])) return Holds(fields, Time, "a time such as 2026-12-20T09:41:07+01:00");
  if (fields[Student].empty()) return std::string("the student column is empty");
  row.student = fields[Student];
  const std::optional<std::uint64_t> run = HexDigits(fields[Run]);
  if (!run) return Holds(fields, Run, "16 hex digits");
  row.run = *run;
  const std::optional<std::uint64_t> bank = HexDigits(fields[Bank]);
  if (!bank) return Holds(fields, Bank, "16 hex digits");
  row.bank = *bank;
  if (fields[RowKind] != "answer" && fields[RowKind] != "end") return Holds(fields, RowKind, "answer or end");
  row.runEnd = fields[RowKind] == "end";
  const std::optional<int> levelAfter = NumberIn(fields[LevelAfter], 1, LevelCount);
  if (!levelAfter) return Holds(fields, LevelAfter, "a level from 1 to 4");
  row.levelAfter = *levelAfter;
  return std::nullopt;
}

std::optional<Chosen> ChosenNamed(std::string_view name) {
  for (int k = 0; k < ChosenCount; ++k) {
    if (name == ChosenName(static_cast<Chosen>(k))) return static_cast<Chosen>(k);
  }
  return std::nullopt;
}

std::optional<std::string> ReadAnswer(const Fields& fields, ResultsRow& row) {
  const std::optional<int> level = NumberIn(fields[Level], 1, LevelCount);
  if (!level) return Holds(fields, Level, "a level from 1 to 4");
  row.level = *level;
  const std::optional<int> question = NumberIn(fields[Question], 1, MaxQuestionsPerLevel);
  if (!question) return Holds(fields, Question, "a question's number from 1 to " + std::to_string(MaxQuestionsPerLevel));
  row.question = *question;
  const std::string_view format = fields[Format];
  if (format != "choice" && format != "bomber" && format != "submarine" && format != "race") {
    return Holds(fields, Format, "choice, bomber, submarine or race");
  }
  const std::optional<Chosen> chosen = ChosenNamed(fields[ChosenAnswer]);
  if (!chosen) return Holds(fields, ChosenAnswer, "right, wrong1, wrong2 or none");
  row.chosen = *chosen;
  const std::optional<bool> correct = YesOrNo(fields[Correct]);
  if (!correct) return Holds(fields, Correct, "yes or no");
  if (*correct != (row.chosen == Chosen::Right)) {
    return "the correct column says " + std::string(fields[Correct]) + " to the answer " + ChosenName(row.chosen);
  }
  const std::optional<bool> hint = YesOrNo(fields[HintSeen]);
  if (!hint) return Holds(fields, HintSeen, "yes or no");
  row.hint = *hint;
  const std::optional<int> tenths = Tenths(fields[Seconds]);
  if (!tenths) return Holds(fields, Seconds, "seconds to a tenth such as 12.5");
  row.tenths = *tenths;
  return FilledColumn(fields, {Average, Completed}, "answer");
}

std::optional<std::string> ReadRunEnd(const Fields& fields, ResultsRow& row) {
  if (auto filled = FilledColumn(fields, {Level, Question, Format, ChosenAnswer, Correct, HintSeen, Seconds}, "end")) {
    return filled;
  }
  const std::optional<int> average = Tenths(fields[Average]);
  if (!average || *average > 1000) return Holds(fields, Average, "a percentage to a tenth such as 50.0");
  const std::optional<bool> completed = YesOrNo(fields[Completed]);
  if (!completed) return Holds(fields, Completed, "yes or no");
  row.completed = *completed;
  return std::nullopt;
}

}  // namespace

const char* ChosenName(Chosen chosen) {
  static_assert(ChosenAnswerNames.size() == ChosenCount);
  return ChosenAnswerNames[static_cast<std::size_t>(chosen)].data();
}

ResultsRowRead ReadResultsRow(const Fields& fields) {
  ResultsRowRead read;
  if (fields.size() != ResultsColumnCount) {
    read.fault = "the row has " + std::to_string(fields.size()) + " columns, not the " +
                 std::to_string(ResultsColumnCount) + " of the header";
    return read;
  }
  read.fault = ReadCommon(fields, read.row);
  if (!read.fault) read.fault = read.row.runEnd ? ReadRunEnd(fields, read.row) : ReadAnswer(fields, read.row);
  return read;
}

std::optional<std::string> HeaderProblem(const Fields& fields) {
  for (std::size_t k = 0; k < ResultsColumnCount; ++k) {
    if (k >= fields.size()) return "the header ends after " + std::to_string(k) + " columns";
    if (fields[k] != RecordColumns[k]) {
      return "column " + std::to_string(k + 1) + " of the header is " + Quoted(fields[k]) + ", not \"" +
             std::string(RecordColumns[k]) + "\"";
    }
  }
  if (fields.size() > ResultsColumnCount) return "the header goes on after its " + std::to_string(ResultsColumnCount) + " columns";
  return std::nullopt;
}

