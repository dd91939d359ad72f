/*
 * Reads the records into one tally and renders it as a report or as CSV. A bank folder is loaded
 * first, because the tally takes the bank's identity when it is made, before any row. A record
 * that fails is noted in the result and the loop goes on, so the output still covers the others.
 */
#include "bankpack/command_line/results_command.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "bankpack/model/diagnostic.h"
#include "bankpack/results/analysis.h"
#include "bankpack/results/record_reader.h"
#include "bankpack/results/results_bank.h"
#include "bankpack/results/results_report.h"

RunResult RunResults(const std::vector<std::string>& arguments, bool csv) {
  RunResult result;
  std::vector<std::string> records = arguments;
  std::optional<ResultsBank> bank;
  std::error_code error;
  // A folder counts as the bank only when a record precedes it; a lone argument is treated as a
  // record. With the error code, a path that cannot be examined gives false instead of an
  // exception.
  if (records.size() > 1 && std::filesystem::is_directory(records.back(), error)) {
    ResultsBankRead read = ReadResultsBank(records.back());
    result.status = read.status;
    result.messages = std::move(read.errors);
    if (read.status != RunStatus::Done) return result;
    bank = std::move(read.bank);
    records.pop_back();
  }

  ResultsTally tally(bank ? std::optional(bank->Identity()) : std::nullopt);
  Diagnostics diagnostics;
  RecordCounts counts;
  for (const std::string& path : records) {
    const RecordRead read = ReadRecord(path, [&](const ResultsRow& row) { return tally.Take(row); }, diagnostics);
    switch (read.outcome) {
      case RecordRead::Outcome::Read:
        ++counts.records;
        break;
      case RecordRead::Outcome::Refused:
        result.Fail(RunStatus::Faults, read.message);
        break;
      case RecordRead::Outcome::CannotRead:
        result.Fail(RunStatus::CannotReadOrWrite, "bankpack: " + read.message);
        break;
    }
  }
  for (std::string& line : DiagnosticLines(diagnostics, "malformed rows")) result.messages.push_back(std::move(line));
  counts.malformedRows = diagnostics.FaultCount();
  // Combined with the status so far, not assigned, since a record may already have failed.
  if (counts.malformedRows > 0) result.status = Graver(result.status, RunStatus::Faults);

  const ResultsBank* shownBank = bank ? &*bank : nullptr;
  if (csv) {
    result.AddLines(RowsSummaryText(tally, counts));
    result.output = QuestionsCsv(tally, shownBank);
  } else {
    result.output = ResultsReportText(tally, shownBank, counts);
  }
  return result;
}
