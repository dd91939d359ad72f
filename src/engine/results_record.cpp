/*
 * Appends one CSV row for each judged answer and one for the end of the run, all built from the
 * shared ResultsRecord state. StartResultsRecord resets that state, NoteBankLoaded then unlocks
 * writing, and the other Note functions keep what the next answer row needs. RecordAnswer and
 * RecordRunEnd fill only their own columns and pass the row to AppendRow, which adds the run's
 * columns and counts failed writes for RecordFailure to report.
 */
#include "engine/results_record.h"

#include <cstdio>
#include <ctime>
#include <vector>

#include "bank/csv.h"
#include "bank/line_digest.h"
#include "console/file_errors.h"
#include "console/platform.h"
#include "engine/drill_state.h"

ResultsRecordState ResultsRecord;

namespace {

// To a tenth, as the record writes seconds and percentages.
std::string Tenths(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// The chosen column's word for stored answer k (1..3), or 0 for none.
std::string ChosenName(int storedAnswer) {
  // The word for no answer is the last entry of ChosenAnswerNames, so 0 picks the end and 1 picks
  // index 0.
  return std::string(ChosenAnswerNames[storedAnswer == 0 ? ChosenAnswerNames.size() - 1
                                                          : static_cast<std::size_t>(storedAnswer - 1)]);
}

const char* YesNo(bool yes) { return yes ? "yes" : "no"; }

// A row's fields, by column: those of its kind filled in, the others empty.
using RowFields = std::vector<std::string>;

// Appends the row, the run's own columns filled in.
void AppendRow(RowFields fields) {
  fields[RecordColumn::Time] = IsoLocalTime(CurrentPlatform().WallClockSeconds());
  fields[RecordColumn::Student] = ResultsRecord.student;
  fields[RecordColumn::Run] = ResultsRecord.runId;
  fields[RecordColumn::Bank] = ResultsRecord.bank;
  const int error = CurrentFiles().AppendToFile(ResultsRecord.path, CsvLine(fields));
  if (error == 0) return;
  // The student's run goes on; the loss is told when the terminal is given back.
  if (ResultsRecord.rowsLost++ == 0) ResultsRecord.firstError = error;
}

// Needs both a record path and a loaded bank, so a run that ends before its bank has loaded leaves
// no end row.
bool Recording() { return !ResultsRecord.path.empty() && !ResultsRecord.bank.empty(); }

}  // namespace

void StartResultsRecord(const std::string& path, const std::string& student, const std::string& runId) {
  // The values follow the member order of ResultsRecordState; a new or moved field must be matched
  // here.
  ResultsRecord = {path, student, runId, {}, {}, 0, false, 0, 0};
}

void NoteBankLoaded(std::uint64_t bankDigest) { ResultsRecord.bank = DigestText(bankDigest); }

void NoteFormat(std::string_view format) { ResultsRecord.format = format; }

void NoteQuestionShown() {
  // SelectQuestion calls this once per draw, so showing the hint or score and redrawing the same
  // question does not restart the time.
  ResultsRecord.questionShownAt = CurrentPlatform().MonotonicMillis();
  ResultsRecord.hintSeen = false;
}

void NoteHintSeen() { ResultsRecord.hintSeen = true; }

void RecordAnswer(int level, int number, int storedAnswer, bool correct, int levelAfter) {
  if (!Recording()) return;
  const double seconds =
      static_cast<double>(CurrentPlatform().MonotonicMillis() - ResultsRecord.questionShownAt) / 1000.0;
  // One empty string per column, so the columns this kind of row does not set stay empty but keep
  // their place.
  RowFields fields(RecordColumns.size());
  fields[RecordColumn::Row] = AnswerRowKind;
  fields[RecordColumn::Level] = std::to_string(level);
  fields[RecordColumn::QuestionNumber] = std::to_string(number);
  fields[RecordColumn::Format] = ResultsRecord.format;
  fields[RecordColumn::Chosen] = ChosenName(storedAnswer);
  fields[RecordColumn::Correct] = YesNo(correct);
  fields[RecordColumn::Hint] = YesNo(ResultsRecord.hintSeen);
  fields[RecordColumn::Seconds] = Tenths(seconds);
  fields[RecordColumn::LevelAfter] = std::to_string(levelAfter);
  AppendRow(fields);
}

void RecordRunEnd() {
  if (!Recording()) return;
  RowFields fields(RecordColumns.size());
  fields[RecordColumn::Row] = EndRowKind;
  fields[RecordColumn::LevelAfter] = std::to_string(DrillState.currentLevel);
  // overallScore is a fraction: 0.575 is written as 57.5.
  fields[RecordColumn::Average] = Tenths(100.0 * DrillState.overallScore);
  fields[RecordColumn::Completed] = YesNo(DrillState.allHardestDone);
  AppendRow(fields);
}

std::optional<std::string> RecordFailure() {
  if (ResultsRecord.rowsLost == 0) return std::nullopt;
  return "drillrun: cannot write the results record " + ResultsRecord.path + ": " +
         FileErrorText(ResultsRecord.firstError) + ";\n" + std::to_string(ResultsRecord.rowsLost) +
         (ResultsRecord.rowsLost == 1 ? " row" : " rows") + " lost";
}

std::string IsoLocalTime(std::int64_t secondsSince1970) {
  const std::time_t time = static_cast<std::time_t>(secondsSince1970);
  std::tm local{};
  localtime_r(&time, &local);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
  std::string iso = text;
  // strftime writes the offset as +0100; ISO 8601's extended form has the colon.
  if (iso.size() >= 5) iso.insert(iso.size() - 2, ":");
  return iso;
}
