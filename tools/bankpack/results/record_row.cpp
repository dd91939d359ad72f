/*
 * Turns the text fields of one CSV row into a ResultsRow, or into a sentence saying which column
 * is wrong and why. ReadResultsRow checks the number of fields and then takes the columns in
 * ReadingOrder: ReadColumn settles whether this kind of row fills the column, ValueOf turns the
 * text into a number, and Keep stores it. The half-filled row is state that later columns depend
 * on, since runEnd and chosen decide how they are judged. The first fault ends the reading.
 * HeaderProblem stands apart and compares a header with the same RecordColumns table.
 */
#include "bankpack/results/record_row.h"


#include "bank/question_bank.h"
#include "bankpack/results/terminal_text.h"

namespace {

using Fields = std::vector<std::string_view>;

// More of a value than this is not shown in a message.
constexpr std::size_t ShownLength = 32;
// The longest time to answer taken, in whole seconds' digits: a question
// left on the screen for days is still a number, not an overflow.
constexpr std::size_t SecondsDigits = 7;

// The value as a message quotes it, on one line.
std::string Quoted(std::string_view value) {
  std::string shown = "\"";
  shown += ShownOnTerminal(value.substr(0, ShownLength));
  // A value of exactly 32 bytes is shown whole; from 33 on it is cut, and the dots stand inside
  // the closing quote.
  return shown + (value.size() > ShownLength ? "...\"" : "\"");
}

std::string ColumnName(RecordColumn::Place column) { return std::string(RecordColumns[column].name); }

std::string Holds(const Fields& fields, RecordColumn::Place column, const std::string& expected) {
  return "the " + ColumnName(column) + " column holds " + Quoted(fields[column]) + ", not " + expected;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A whole number of at most `digits` digits.
std::optional<int> WholeNumber(std::string_view text, std::size_t digits = 9) {
  // The length limit keeps the sum below within an int: nine digits reach 999999999 at most, while
  // ten could pass 2147483647. Leading zeros count towards the limit.
  if (text.empty() || text.size() > digits) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Both bounds belong to the range, and text that is no number gives the same empty result as a
// number outside it. "03" is taken as 3.
std::optional<int> NumberIn(std::string_view text, int low, int high) {
  const std::optional<int> value = WholeNumber(text);
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

// "12" or "12.5", in tenths.
std::optional<int> Tenths(std::string_view text) {
  const std::size_t point = text.find('.');
  // Without a point, the end is npos and the whole text is taken. Seven digits leave room for the
  // tenths: 9999999.9 becomes 99999999, which an int holds.
  const std::optional<int> whole = WholeNumber(text.substr(0, point), SecondsDigits);
  if (!whole) return std::nullopt;
  if (point == std::string_view::npos) return *whole * 10;
  // Exactly one digit may follow the point, so "12." and "12.50" are refused. The size is compared
  // first, so that the character after the point is there to be read. "12.5" then gives 12 * 10 +
  // 5 = 125.
  if (text.size() != point + 2 || !IsDigit(text[point + 1])) return std::nullopt;
  return *whole * 10 + (text[point + 1] - '0');
}

std::optional<bool> YesOrNo(std::string_view text) {
  if (text == "yes") return true;
  if (text == "no") return false;
  return std::nullopt;
}

std::optional<std::uint64_t> HexDigits(std::string_view text) {
  // Sixteen digits of four bits fill the 64 bits exactly, so the shifts below lose nothing.
  // Shorter text is refused, not padded with zeros.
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
  // In the shape, d stands for any digit and + for either sign; every other character stands for
  // itself.
  constexpr std::string_view Shape = "dddd-dd-ddTdd:dd:dd+dd:dd";
  if (text.size() != Shape.size()) return false;
  for (std::size_t i = 0; i < Shape.size(); ++i) {
    const bool fits = Shape[i] == 'd' ? IsDigit(text[i]) : Shape[i] == '+' ? text[i] == '+' || text[i] == '-'
                                                                          : text[i] == Shape[i];
    if (!fits) return false;
  }
  // Each entry is the offset of a two-digit group in Shape, so the two must change together. A
  // second of 60 is let through, as a leap second is written.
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

// Why the column's field is no value of its kind.
std::string NotAValue(const RecordColumnLayout& column, const Fields& fields) {
  // Reached only after ValueOf has refused the field, so nothing is tested again here; each case
  // has to describe what ValueOf takes for the same kind.
  const auto holds = [&](const std::string& expected) { return Holds(fields, column.place, expected); };
  switch (column.value) {
    case RecordValue::LocalTime:
      return holds("a time such as 2026-12-20T09:41:07+01:00");
    case RecordValue::Name:
      return "the " + ColumnName(column.place) + " column is empty";
    case RecordValue::Digest:
      return holds("16 hex digits");
    case RecordValue::RowKind:
      return holds(std::string(AnswerRowKind) + " or " + std::string(EndRowKind));
    case RecordValue::Level:
      return holds("a level from 1 to " + std::to_string(LevelCount));
    case RecordValue::QuestionNumber:
      return holds("a question's number from 1 to " + std::to_string(MaxQuestionsPerLevel));
    case RecordValue::Format:
      return holds("choice, bomber, submarine or race");
    case RecordValue::ChosenAnswer:
      return holds("right, wrong1, wrong2 or none");
    case RecordValue::YesNo:
      return holds("yes or no");
    case RecordValue::Seconds:
      return holds("seconds to a tenth such as 12.5");
    case RecordValue::Percentage:
      break;
  }
  return holds("a percentage to a tenth such as 50.0");
}

std::optional<std::uint64_t> Whole(std::optional<int> value) {
  if (!value) return std::nullopt;
  // The numbers passed in come from WholeNumber or Tenths, which take no minus sign, so the cast
  // cannot turn a negative into a huge value.
  return static_cast<std::uint64_t>(*value);
}

// The field as a value of the kind: its number, yes 1 and no 0, a word by
// its place among the kind's words; nothing when it is no such value.
std::optional<std::uint64_t> ValueOf(RecordValue value, std::string_view field) {
  switch (value) {
    case RecordValue::LocalTime:
      // A time has no number that is kept. The 0 only says that the field passed, as it does for a
      // name and a format.
      return IsTimestamp(field) ? std::optional<std::uint64_t>(0) : std::nullopt;
    case RecordValue::Name:
      return field.empty() ? std::nullopt : std::optional<std::uint64_t>(0);
    case RecordValue::Digest:
      return HexDigits(field);
    case RecordValue::RowKind:
      // Keep makes the row a run end when this value is 1, so the two numbers must not be swapped.
      if (field == AnswerRowKind) return 0;
      if (field == EndRowKind) return 1;
      return std::nullopt;
    case RecordValue::Level:
      return Whole(NumberIn(field, 1, LevelCount));
    case RecordValue::QuestionNumber:
      return Whole(NumberIn(field, 1, MaxQuestionsPerLevel));
    case RecordValue::Format:
      for (std::string_view format : RecordFormatNames) {
        if (field == format) return 0;
      }
      return std::nullopt;
    case RecordValue::ChosenAnswer:
      for (std::size_t k = 0; k < ChosenAnswerNames.size(); ++k) {
        // Keep casts this index to Chosen, so the names must stand in the order of that enum:
        // "wrong2" is found at 2, which is SecondWrong.
        if (field == ChosenAnswerNames[k]) return k;
      }
      return std::nullopt;
    case RecordValue::YesNo: {
      const std::optional<bool> yes = YesOrNo(field);
      if (!yes) return std::nullopt;
      return *yes ? 1 : 0;
    }
    case RecordValue::Seconds:
      return Whole(Tenths(field));
    case RecordValue::Percentage:
      break;
  }
  const std::optional<int> tenths = Tenths(field);
  // The limit is in tenths of a percent: "100.0" is 1000 and passes, "100.1" is 1001 and does not.
  if (!tenths || *tenths > 1000) return std::nullopt;
  return Whole(tenths);
}

// The value into the row where the analysis counts it; why it cannot be,
// for an answer that the correct column judges otherwise.
std::optional<std::string> Keep(RecordColumn::Place column, std::uint64_t value, const Fields& fields, ResultsRow& row) {
  // Only for the columns with small values. The run and the bank are kept from `value` itself, as
  // they need all 64 bits.
  const int number = static_cast<int>(value);
  switch (column) {
    case RecordColumn::Student:
      // A view of the caller's text, not a copy, so it must not be used once the bytes behind the
      // fields are gone.
      row.student = fields[column];
      break;
    case RecordColumn::Run:
      row.run = value;
      break;
    case RecordColumn::Bank:
      row.bank = value;
      break;
    case RecordColumn::Row:
      row.runEnd = value == 1;
      break;
    case RecordColumn::Level:
      row.level = number;
      break;
    case RecordColumn::QuestionNumber:
      row.question = number;
      break;
    case RecordColumn::Chosen:
      row.chosen = static_cast<Chosen>(number);
      break;
    case RecordColumn::Correct:
      // Needs the chosen column to have been read already, so Chosen must come before Correct in
      // ReadingOrder; otherwise row.chosen is still None and every "yes" is refused. With "wrong1"
      // chosen and "yes" here, the left side is true and the right false, which is the fault.
      if ((value == 1) != (row.chosen == Chosen::Right)) {
        return "the correct column says " + std::string(fields[column]) + " to the answer " + ChosenName(row.chosen);
      }
      break;
    case RecordColumn::Hint:
      row.hint = value == 1;
      break;
    case RecordColumn::Seconds:
      row.tenths = number;
      break;
    case RecordColumn::LevelAfter:
      row.levelAfter = number;
      break;
    case RecordColumn::Completed:
      row.completed = value == 1;
      break;
    case RecordColumn::Time:
    case RecordColumn::Format:
    case RecordColumn::Average:
      break;  // checked, not counted
  }
  return std::nullopt;
}

std::optional<std::string> ReadColumn(const RecordColumnLayout& column, const Fields& fields, ResultsRow& row) {
  const std::string_view field = fields[column.place];
  // Until the row column has been read, runEnd is false and this says Answer. That does no harm,
  // because the columns read up to then are held by every row and skip the test below.
  const RecordRows rowKind = row.runEnd ? RecordRows::End : RecordRows::Answer;
  if (column.heldBy != RecordRows::Every && column.heldBy != rowKind) {
    // A column that belongs to the other kind of row must be empty; its member in the row then
    // keeps its default.
    if (field.empty()) return std::nullopt;
    return "an " + std::string(row.runEnd ? EndRowKind : AnswerRowKind) + " row leaves the " + ColumnName(column.place) +
           " column empty; it holds " + Quoted(field);
  }
  const std::optional<std::uint64_t> value = ValueOf(column.value, field);
  if (!value) return NotAValue(column, fields);
  return Keep(column.place, *value, fields, row);
}

// The columns of every row first: the row column among them tells what the others hold.
constexpr std::array<const RecordColumnLayout*, RecordColumns.size()> ReadingOrder = [] {
  std::array<const RecordColumnLayout*, RecordColumns.size()> order{};
  std::size_t next = 0;
  // Two passes over the table split it without disturbing the order inside each group. A column
  // matches exactly one of the passes, so the array is filled with no null left for ReadResultsRow
  // to follow.
  for (const bool everyRow : {true, false}) {
    for (const RecordColumnLayout& column : RecordColumns) {
      if ((column.heldBy == RecordRows::Every) == everyRow) order[next++] = &column;
    }
  }
  return order;
}();

}  // namespace

const char* ChosenName(Chosen chosen) {
  // The cast below indexes the names by the enum, so a new answer must be added to both. The name
  // is handed out as a C string and must therefore end in a null, as a literal does.
  static_assert(ChosenAnswerNames.size() == ChosenCount);
  return ChosenAnswerNames[static_cast<std::size_t>(chosen)].data();
}

ResultsRowRead ReadResultsRow(const Fields& fields) {
  ResultsRowRead read;
  // Must come before any column is read: ReadColumn, Holds and Keep index the fields by the
  // column's place without testing the size.
  if (fields.size() != ResultsColumnCount) {
    read.fault = "the row has " + std::to_string(fields.size()) + " columns, not the " +
                 std::to_string(ResultsColumnCount) + " of the header";
    return read;
  }
  for (const RecordColumnLayout* column : ReadingOrder) {
    read.fault = ReadColumn(*column, fields, read.row);
    // Columns read before the fault stay in the row, which is why a row with a fault is only
    // partly filled.
    if (read.fault) break;
  }
  return read;
}

std::optional<std::string> HeaderProblem(const Fields& fields) {
  for (std::size_t k = 0; k < ResultsColumnCount; ++k) {
    // Tested inside the loop, so a wrong name is reported ahead of a missing column that comes
    // after it. An empty header ends "after 0 columns".
    if (k >= fields.size()) return "the header ends after " + std::to_string(k) + " columns";
    if (fields[k] != RecordColumns[k].name) {
      return "column " + std::to_string(k + 1) + " of the header is " + Quoted(fields[k]) + ", not \"" +
             std::string(RecordColumns[k].name) + "\"";
    }
  }
  if (fields.size() > ResultsColumnCount) return "the header goes on after its " + std::to_string(ResultsColumnCount) + " columns";
  return std::nullopt;
}

