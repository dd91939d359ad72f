/*
 * Loads a bank's digest and its questions from a folder in either of two forms. ReadResultsBank
 * prefers the level sources and turns to the packed files only when the sources cannot be resolved
 * and a decode table is there. Both ways take the digest from the bytes of packed files, through
 * DigestOf, so that the digests can be compared whichever form was read. A failure gives an empty
 * bank with its messages and status.
 */
#include "bankpack/results/results_bank.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "bank/bank_format.h"
#include "bank/decode_table.h"
#include "bank/line_digest.h"
#include "bank/question_files.h"
#include "bankpack/pack/bank_packer.h"
#include "bankpack/sources/level_names.h"
#include "bankpack/unpack/unpack.h"
#include "console/regular_file.h"

namespace {

namespace fs = std::filesystem;

std::uint64_t DigestOf(const std::array<std::string, BankFileCount>& files) {
  std::array<std::string_view, BankFileCount> views;
  // Only views are handed on, so `files` must keep the bytes alive until DigestBank returns.
  for (int k = 0; k < BankFileCount; ++k) views[k] = files[k];
  return DigestBank(views);
}

ResultsBankRead Failed(RunStatus status, std::vector<std::string> errors) { return {{}, std::move(errors), status}; }

ResultsBankRead FromSources(const std::string& folder, const std::vector<SourcePlace>& sources) {
  const PackRun run = CheckBankFiles(sources);
  // Looked at before Packed(), so that a file that cannot be read is reported as that and not as
  // faults in the sources.
  if (!run.ioErrors.empty()) {
    std::vector<std::string> errors;
    for (const std::string& error : run.ioErrors) errors.push_back("bankpack: " + error);
    return Failed(RunStatus::CannotReadOrWrite, errors);
  }
  if (!run.bank.Packed()) {
    const std::size_t faults = run.bank.diagnostics.FaultCount();
    return Failed(RunStatus::Faults, {"bankpack: the sources in " + folder + " have " + std::to_string(faults) +
                                     (faults == 1 ? " fault" : " faults") + "; bankpack --check " + folder +
                                     " names them"});
  }
  ResultsBankRead read;
  read.bank.digest = DigestOf(run.bank.files);
  for (int level = 0; level < LevelCount; ++level) {
    // A level may come from several files. Their questions run on in one list, so a question's
    // number counts across the files while its line counts within its own.
    for (const LevelFile& file : run.bank.levels[level]) {
      for (const SourceQuestion& question : file.questions) {
        read.bank.questions[level].push_back({file.name, question.line, question.fields[QuestionText].text});
      }
    }
  }
  return read;
}

ResultsBankRead FromPackedFiles(const std::string& folder) {
  // Gives the questions' texts; the files are read again below because the digest is taken from
  // their raw bytes.
  const PackedBankTexts texts = ReadPackedBank(folder);
  if (texts.status != RunStatus::Done) return Failed(texts.status, texts.faults);
  ResultsBankRead read;
  std::array<std::string, BankFileCount> files;
  for (int k = 0; k < BankFileCount; ++k) {
    const std::string path = (fs::path(folder) / BankFileNames[k]).string();
    RegularFileRead file = ReadRegularFile(path, k == 0 ? MaxDecodeTableFileBytes : MaxQuestionFileBytes, std::nullopt);
    if (file.outcome != RegularFileRead::Outcome::Read) {
      return Failed(RunStatus::CannotReadOrWrite, {"bankpack: cannot read " + path + ": " + file.reason});
    }
    files[k] = std::move(file.bytes);
  }
  read.bank.digest = DigestOf(files);
  for (int level = 0; level < LevelCount; ++level) {
    // File 0 is the decode table, so a level's question file stands one place further on.
    const std::string path = (fs::path(folder) / BankFileNames[level + 1]).string();
    int line = 1;
    for (const QuestionTexts& question : texts.levels[level]) {
      read.bank.questions[level].push_back({path, line, question[QuestionText]});
      line += static_cast<int>(GroupLines);
    }
  }
  return read;
}

}  // namespace

BankIdentity ResultsBank::Identity() const {
  BankIdentity identity{digest, {}};
  for (int level = 0; level < LevelCount; ++level) identity.questions[level] = static_cast<int>(questions[level].size());
  return identity;
}

std::size_t ResultsBank::QuestionCount() const {
  std::size_t count = 0;
  for (const std::vector<QuestionPlace>& level : questions) count += level.size();
  return count;
}

ResultsBankRead ReadResultsBank(const std::string& folder) {
  const LevelSources sources = ResolveLevelSources({folder});
  if (!sources.usageError) return FromSources(folder, sources.sources);
  std::error_code error;
  // With an error code, exists() reports trouble as false instead of throwing, and the folder then
  // ends in the failure below.
  if (fs::exists(fs::path(folder) / DecodeTableFileName, error)) return FromPackedFiles(folder);
  return Failed(RunStatus::CannotReadOrWrite, {"bankpack: " + *sources.usageError + ", and no packed bank (no \"" +
                                     DecodeTableFileName + "\")"});
}
