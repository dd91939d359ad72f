// The packer end to end on any four sources, and its promise: a bank it
// accepts loads in the drill, passes the integrity check and decodes to
// exactly the texts of its sources; a bank it refuses leaves no file
// behind. The input is the four level sources between separators.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "bank/bank_format.h"
#include "bank/decode_line.h"
#include "bank/decode_table.h"
#include "bank/question_bank.h"
#include "bank/question_files.h"
#include "bankpack/pack/bank_packer.h"
#include "bankpack/sources/native_source.h"
#include "engine/integrity.h"
#include "fuzz_support.h"

namespace {

namespace fs = std::filesystem;

// In level order, counted from 0 here while the loaded bank counts levels from 1: "tri.txt" is
// level 1.
const std::array<std::string, LevelCount> SourceNames = {"tri.txt", "eas.txt", "med.txt", "har.txt"};

const std::string& StoredField(const QuestionRecord& record, int field) {
  if (field == QuestionText) return record.questionText;
  if (field == Hint) return record.hint;
  return StoredAnswer(record, field);  // fields 1 to 3 are stored answers 1 to 3
}

// Parses the source afresh for the expected texts, so the comparison does not lean on anything the
// packing run returned. Its diagnostics can be ignored because the packer has already accepted the
// same text.
void ExpectDecodesToSource(int level, const SourceFile& source) {
  Diagnostics ignored;
  const std::vector<SourceQuestion> questions = ParseSource(source, ignored);
  // Must come before the loop, which asks the bank for as many records as the source has
  // questions; a shorter bank would be asked for records it does not hold.
  if (QuestionBank.questionCount[level] != static_cast<int>(questions.size())) {
    Finding(source.name + " has " + std::to_string(questions.size()) + " questions, the drill loaded " +
            std::to_string(QuestionBank.questionCount[level]));
  }
  for (std::size_t n = 0; n < questions.size(); ++n) {
    // Question numbers start at 1 and the parsed list at 0, so n = 0 is compared with question 1.
    const QuestionRecord& record = Question(level, static_cast<int>(n) + 1);
    for (int field = 0; field < FieldCount; ++field) {
      const SourceText& text = questions[n].fields[field];
      if (DecodeLine(StoredField(record, field)) != text.text) {
        Finding(source.name + ":" + std::to_string(text.line) + ": the " + FieldName(field) +
                " does not decode to its source");
      }
    }
  }
}

// Follows a fixed order: the integrity state is cleared of the previous input, the table is loaded
// because the question files are read with it, and the digests and the self-test run before
// RunVerified is asked for the verdict. The texts come last, since DecodeLine is given no tree
// there and relies on the bank loaded here.
void ExpectLoadsAsPacked(const std::array<SourceFile, LevelCount>& sources) {
  ResetIntegrityCheck();
  BankResult<LoadedDecodeTable> table = LoadDecodeTable();
  if (!table) Finding("the drill refuses a table the packer wrote: " + FaultText(table.Fault()));
  const BankResult<std::uint64_t> loaded = LoadQuestionFiles(*table, [](int) {});
  if (!loaded) Finding("the drill refuses a bank the packer accepted: " + FaultText(loaded.Fault()));
  CheckQuestionFileDigests(QuestionBank);
  TestIntegrityCheck();
  if (!RunVerified()) Finding("a packed bank fails the integrity check: " + UnverifiedReason());
  for (int level = 1; level <= LevelCount; ++level) ExpectDecodesToSource(level, sources[level - 1]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallScriptedConsole();
  const std::vector<std::string> texts = SplitParts(data, size, LevelCount);
  const fs::path& directory = PrivateDirectory();
  std::array<SourceFile, LevelCount> sources;
  std::array<std::string, LevelCount> paths;
  for (int level = 0; level < LevelCount; ++level) {
    sources[level] = {SourceNames[level], texts[level]};
    paths[level] = (directory / SourceNames[level]).string();
    WriteFile(paths[level], texts[level]);
  }
  // The directory outlives a single input, so files of an earlier accepted bank may still lie
  // here. Left in place, they would make the next refusal look as if it had written them.
  for (const char* name : BankFileNames) fs::remove(directory / name);

  const PackRun run = PackBankFiles(paths, directory.string());
  // Done and Faults are both proper outcomes, each with its own promise to check. Any other status
  // means the packer failed at its file work, which is a finding whatever the input holds.
  if (run.status == RunStatus::Done) {
    ExpectLoadsAsPacked(sources);
  } else if (run.status == RunStatus::Faults) {
    for (const char* name : BankFileNames) {
      if (fs::exists(directory / name)) Finding(std::string("a refused bank left ") + name + " behind");
    }
  } else {
    Finding("the packer could not work in its directory: " +
            (run.ioErrors.empty() ? std::string("no reason given") : run.ioErrors.front()));
  }
  return 0;
}
