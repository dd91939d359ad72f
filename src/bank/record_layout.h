// The results record's layout, which the drill writes and the teacher's
// tool reads back (RESULTS.md tells it): the table of its columns, the
// header row of their names, and the words its fields hold.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The columns in the order of the header; a column's place in a row's fields.
struct RecordColumn {
  enum Place : std::size_t {
    Time, Student, Run, Bank, Row, Level, QuestionNumber, Format,
    Chosen, Correct, Hint, Seconds, LevelAfter, Average, Completed
  };
};

// The rows that give a column a value; the others leave it empty.
enum class RecordRows { Every, Answer, End };

// What a column's value is: how the drill writes it and the tool reads it.
enum class RecordValue {
  LocalTime,       // ISO 8601 with the offset from UTC: 2026-12-20T09:41:07+01:00
  Name,            // any text but an empty one, quoted as CSV needs
  Digest,          // 16 hex digits
  RowKind,         // AnswerRowKind or EndRowKind
  Level,           // 1 to 4
  QuestionNumber,  // 1 to the most questions a level holds
  Format,          // choice, bomber, submarine or race
  ChosenAnswer,    // one of ChosenAnswerNames
  YesNo,           // yes or no
  Seconds,         // to a tenth: 12.5
  Percentage,      // to a tenth, at most 100.0: 50.0
};

struct RecordColumnLayout {
  RecordColumn::Place place;
  std::string_view name;
  RecordRows heldBy;
  RecordValue value;
};

inline constexpr std::array<RecordColumnLayout, 15> RecordColumns = {{
    // when the answer was judged, or the run ended
    {RecordColumn::Time, "time", RecordRows::Every, RecordValue::LocalTime},
    {RecordColumn::Student, "student", RecordRows::Every, RecordValue::Name},
    // drawn at the start of the run, the same in all its rows
    {RecordColumn::Run, "run", RecordRows::Every, RecordValue::Digest},
    // the five bank files' digest, so rows of two banks are never taken for one
    {RecordColumn::Bank, "bank", RecordRows::Every, RecordValue::Digest},
    {RecordColumn::Row, "row", RecordRows::Every, RecordValue::RowKind},
    {RecordColumn::Level, "level", RecordRows::Answer, RecordValue::Level},
    // in its level, counted in file order
    {RecordColumn::QuestionNumber, "question", RecordRows::Answer, RecordValue::QuestionNumber},
    {RecordColumn::Format, "format", RecordRows::Answer, RecordValue::Format},
    // the answer taken, by its place among the source's answers
    {RecordColumn::Chosen, "chosen", RecordRows::Answer, RecordValue::ChosenAnswer},
    {RecordColumn::Correct, "correct", RecordRows::Answer, RecordValue::YesNo},
    // the hint was seen before the answer
    {RecordColumn::Hint, "hint", RecordRows::Answer, RecordValue::YesNo},
    // from the question shown to the answer
    {RecordColumn::Seconds, "seconds", RecordRows::Answer, RecordValue::Seconds},
    // the level the drill moved to after the answer, or the run ended on
    {RecordColumn::LevelAfter, "level_after", RecordRows::Every, RecordValue::Level},
    // the final average, as the final score shows it
    {RecordColumn::Average, "average", RecordRows::End, RecordValue::Percentage},
    // every question of the hardest level was answered right
    {RecordColumn::Completed, "completed", RecordRows::End, RecordValue::YesNo},
}};

constexpr bool EachColumnInItsPlace() {
  for (std::size_t k = 0; k < RecordColumns.size(); ++k) {
    if (RecordColumns[k].place != k) return false;
  }
  return true;
}
static_assert(EachColumnInItsPlace());

// The row column's words: a judged answer's row, and the row that ends a run.
inline constexpr std::string_view AnswerRowKind = "answer";
inline constexpr std::string_view EndRowKind = "end";

// The answer taken, in the order of the source's answers, and none where a
// game ended without a digit: the chosen column's words.
inline constexpr std::array<std::string_view, 4> ChosenAnswerNames = {"right", "wrong1", "wrong2", "none"};

// The format column's words: the drill's four formats as the record names them.
struct RecordFormat {
  static constexpr std::string_view MultipleChoice = "choice";
  static constexpr std::string_view Bomber = "bomber";
  static constexpr std::string_view Submarine = "submarine";
  static constexpr std::string_view RaceCar = "race";
};
inline constexpr std::array<std::string_view, 4> RecordFormatNames = {
    RecordFormat::MultipleChoice, RecordFormat::Bomber, RecordFormat::Submarine, RecordFormat::RaceCar};

// The first row of every record: the column names, joined by commas.
std::string RecordHeader();
