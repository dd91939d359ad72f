#include "bankpack/command_line/results_command.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "bankpack/model/diagnostic.h"
#include "bankpack/pack/bank_packer.h"
#include "bankpack/results/analysis.h"
#include "bankpack/results/record_reader.h"
#include "bankpack/results/results_bank.h"
#include "bankpack/results/results_report.h"

namespace {

void PrintFaults(const Diagnostics& diagnostics) {
  for (const Diagnostic& fault : diagnostics.faults) std::fprintf(stderr, "%s\n", FormatFault(fault).c_str());
  for (const auto& [file, count] : diagnostics.faultsLeftOut) {
    std::fprintf(stderr, "%s\n", LeftOutText(file, count, "malformed rows").c_str());
  }
}

}  // namespace

int RunResults(const std::vector<std::string>& arguments, bool csv) {
  std::vector<std::string> records = arguments;
  std::optional<ResultsBank> bank;
  std::error_code error;
  if (records.size() > 1 && std::filesystem::is_directory(records.back(), error)) {
    ResultsBankRead read = ReadResultsBank(records.back());
    for (const std::string& message : read.errors) std::fprintf(stderr, "%s\n", message.c_str());
    if (read.exitCode != ExitPacked) return read.exitCode;
    bank = std::move(read.bank);
    records.pop_back();
  }

  ResultsTally tally(bank ? std::optional(bank->Identity()) : std::nullopt);
  Diagnostics diagnostics;
  int exitCode = ExitPacked;
  RecordCounts counts;
  for (const std::string& path : records) {
    const RecordRead read = ReadRecord(path, [&](const ResultsRow& row) { return tally.Take(row); }, diagnostics);
    switch (read.outcome) {
      case RecordRead::Outcome::Read:
        ++counts.records;
        break;
      case RecordRead::Outcome::Refused:
        std::fprintf(stderr, "%s\n", read.message.c_str());
        exitCode = std::max(exitCode, ExitSourceFaults);
        break;
      case RecordRead::Outcome::CannotRead:
        std::fprintf(stderr, "bankpack: %s\n", read.message.c_str());
        exitCode = ExitUsageOrIoError;
        break;
    }
  }
  PrintFaults(diagnostics);
  counts.malformedRows = diagnostics.FaultCount();
  if (counts.malformedRows > 0) exitCode = std::max(exitCode, ExitSourceFaults);

  const ResultsBank* shownBank = bank ? &*bank : nullptr;
  if (csv) {
    std::fputs(RowsSummaryText(tally, counts).c_str(), stderr);
    std::fputs(QuestionsCsv(tally, shownBank).c_str(), stdout);
  } else {
    std::fputs(ResultsReportText(tally, shownBank, counts).c_str(), stdout);
  }
  return exitCode;
}
