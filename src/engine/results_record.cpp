#include "engine/results_record.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "bank/line_digest.h"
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
  return std::string(ChosenAnswerNames[storedAnswer == 0 ? ChosenAnswerNames.size() - 1
                                                          : static_cast<std::size_t>(storedAnswer - 1)]);
}

const char* YesNo(bool yes) { return yes ? "yes" : "no"; }

// One row: the run's own columns, then the row's.
// The columns after the run's own five (time, student, run, bank, row).
using RowColumns = std::array<std::string, RecordColumns.size() - 5>;

void AppendRow(std::string_view kind, const RowColumns& columns) {
  std::string row = CsvField(IsoLocalTime(CurrentPlatform().WallClockSeconds())) + "," +
                    CsvField(ResultsRecord.student) + "," + ResultsRecord.runId + "," + ResultsRecord.bank + "," +
                    std::string(kind);
  for (const std::string& column : columns) row += "," + column;
  row += "\r\n";
  const int error = CurrentFiles().AppendToFile(ResultsRecord.path, row);
  if (error == 0) return;
  // The student's run goes on; the loss is told when the terminal is given back.
  if (ResultsRecord.rowsLost++ == 0) ResultsRecord.firstError = error;
}

bool Recording() { return !ResultsRecord.path.empty() && !ResultsRecord.bank.empty(); }

}  // namespace

void StartResultsRecord(const std::string& path, const std::string& student, const std::string& runId) {
  ResultsRecord = {path, student, runId, {}, {}, 0, false, 0, 0};
}

void NoteBankLoaded(std::uint64_t bankDigest) { ResultsRecord.bank = DigestText(bankDigest); }

void NoteFormat(std::string_view format) { ResultsRecord.format = format; }

void NoteQuestionShown() {
  ResultsRecord.questionShownAt = CurrentPlatform().MonotonicMillis();
  ResultsRecord.hintSeen = false;
}

void NoteHintSeen() { ResultsRecord.hintSeen = true; }

void RecordAnswer(int level, int number, int storedAnswer, bool correct, int levelAfter) {
  if (!Recording()) return;
  const double seconds =
      static_cast<double>(CurrentPlatform().MonotonicMillis() - ResultsRecord.questionShownAt) / 1000.0;
  AppendRow("answer", {std::to_string(level), std::to_string(number), ResultsRecord.format,
                       ChosenName(storedAnswer), YesNo(correct),
                       YesNo(ResultsRecord.hintSeen), Tenths(seconds), std::to_string(levelAfter), "", ""});
}

void RecordRunEnd() {
  if (!Recording()) return;
  AppendRow("end", {"", "", "", "", "", "", "", std::to_string(DrillState.currentLevel),
                    Tenths(100.0 * DrillState.overallScore), YesNo(DrillState.allHardestDone)});
}

std::optional<std::string> RecordFailure() {
  if (ResultsRecord.rowsLost == 0) return std::nullopt;
  return "drillrun: cannot write the results record " + ResultsRecord.path + ": " +
         std::strerror(ResultsRecord.firstError) + ";\n" + std::to_string(ResultsRecord.rowsLost) +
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
