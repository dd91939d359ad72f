/*
 * Each mode reads a bank through the packer or the unpacker and turns what came back into one
 * RunResult. Packing and checking share PackingResult and differ in the reader they call and the
 * wording of the summary. Both exports reduce their reading to a RunResult and the bank's texts
 * and hand these to Exported, which writes only after a reading that is Done.
 */
#include "bankpack/command_line/modes.h"

#include <utility>

#include "bankpack/pack/bank_packer.h"
#include "bankpack/report/bank_report.h"
#include "bankpack/unpack/unpack.h"

namespace {

// The report on the questions read, faulty ones too, once every file could be read.
RunResult PackingResult(const PackRun& run, bool report) {
  RunResult result = ResultOfPacking(run);
  // A file that could not be read would be missing from the report, so an I/O error suppresses it;
  // faults in the questions do not.
  if (report && run.ioErrors.empty()) result.output = ReportText(ReportOn(run.bank.levels));
  return result;
}

// What the export writes after what the reading of the bank said.
RunResult Exported(RunResult reading, const BankTexts& texts, ExportFormat format, const std::string& file) {
  // Any other status comes back unchanged, so a bank with faults never reaches ExportBank and no
  // file is written.
  if (reading.status != RunStatus::Done) return reading;
  RunResult exported = ExportBank(texts, format, file);
  reading.status = exported.status;
  reading.messages.insert(reading.messages.end(), exported.messages.begin(), exported.messages.end());
  reading.summary = std::move(exported.summary);
  return reading;
}

}  // namespace

RunResult PackSources(const SourcesToRead& sources, const std::string& folder, bool report) {
  const PackRun run = PackBankFiles(sources.places, folder, sources.options);
  RunResult result = PackingResult(run, report);
  if (run.status == RunStatus::Done) result.summary = "packed " + QuestionCountsText(run.bank.questionCount) + " into " + folder;
  return result;
}

RunResult CheckSources(const SourcesToRead& sources, bool report) {
  const PackRun run = CheckBankFiles(sources.places, sources.options);
  RunResult result = PackingResult(run, report);
  if (run.status == RunStatus::Done) result.summary = "checked " + QuestionCountsText(run.bank.questionCount) + "; nothing written";
  return result;
}

RunResult ExportSources(const SourcesToRead& sources, ExportFormat format, const std::string& file) {
  const PackRun run = CheckBankFiles(sources.places, sources.options);
  return Exported(ResultOfPacking(run), TextsOf(run.bank.levels), format, file);
}

RunResult ExportPackedBank(const std::string& bankFolder, ExportFormat format, const std::string& file) {
  const PackedBankTexts bank = ReadPackedBank(bankFolder);
  RunResult reading;
  reading.status = bank.status;
  reading.messages = bank.faults;
  // Faults come before warnings, and Exported adds the export's own messages after both.
  reading.messages.insert(reading.messages.end(), bank.warnings.begin(), bank.warnings.end());
  return Exported(std::move(reading), bank.levels, format, file);
}
