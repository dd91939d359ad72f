#include "engine/integrity.h"

#include <algorithm>
#include <vector>

#include "bank/bank_format.h"

namespace {

struct BuiltInTable {
  std::span<const std::string_view> texts;
  std::uint64_t compiledDigest;
};

// Every table of texts WriteTextLine may write, as start-up registered them.
std::vector<BuiltInTable> builtInTables;

// A table's digest computed from the program's memory at run time. The
// volatile read keeps the compiler from folding it into the constant.
std::uint64_t RunningDigest(std::span<const std::string_view> texts) {
  std::uint64_t digest = DigestStart;
  for (std::string_view text : texts) {
    const volatile char* bytes = text.data();
    std::string copy;
    for (std::size_t i = 0; i < text.size(); ++i) copy.push_back(bytes[i]);
    digest = DigestAddLine(digest, copy);
  }
  return digest;
}

bool IsBuiltInText(std::string_view text) {
  return std::any_of(builtInTables.begin(), builtInTables.end(), [text](const BuiltInTable& table) {
    return std::find(table.texts.begin(), table.texts.end(), text) != table.texts.end();
  });
}

std::string failure;         // why the run is unverified; empty while it is verified
std::string pendingFailure;  // found while feeding, taken in at the next test

void Fail(std::string& slot, const std::string& reason) {
  if (slot.empty()) slot = reason;
}

}  // namespace

void RegisterBuiltInTexts(std::span<const std::string_view> texts, std::uint64_t compiledDigest) {
  const bool known = std::any_of(builtInTables.begin(), builtInTables.end(),
                                 [texts](const BuiltInTable& table) { return table.texts.data() == texts.data(); });
  if (!known) builtInTables.push_back({texts, compiledDigest});
}

void ResetIntegrityCheck() {
  failure.clear();
  pendingFailure.clear();
}

void FeedIntegrityCheck(std::string_view builtInText) {
  if (!IsBuiltInText(builtInText)) Fail(pendingFailure, "the program's own texts have been changed");
}

void CheckQuestionFileDigests(const QuestionBankData& bank) {
  for (int level = 1; level <= LevelCount; ++level) {
    const QuestionFileDigest& digest = bank.fileDigests[static_cast<std::size_t>(level)];
    const std::string fileName = BankFileNames[static_cast<std::size_t>(level)];
    if (!IsDigestText(digest.recorded)) {
      Fail(pendingFailure, fileName + " carries no check digest");
    } else if (digest.recorded != DigestText(digest.computed)) {
      Fail(pendingFailure, fileName + " has been changed");
    }
  }
}

void TestIntegrityCheck() {
  for (const BuiltInTable& table : builtInTables) {
    if (RunningDigest(table.texts) != table.compiledDigest) Fail(failure, "the program's own texts have been changed");
  }
  if (!pendingFailure.empty()) Fail(failure, pendingFailure);
  pendingFailure.clear();
}

bool RunVerified() { return failure.empty() && pendingFailure.empty(); }

std::string UnverifiedReason() {
  const std::string& reason = failure.empty() ? pendingFailure : failure;
  return reason.empty() ? std::string() : "The secret words are withheld: " + reason + ".";
}
