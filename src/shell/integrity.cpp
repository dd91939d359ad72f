#include "shell/integrity.h"

#include <algorithm>
#include <array>

#include "engine/design_suggestions.h"
#include "shell/screen_texts.h"
#include "shell/text_digest.h"

namespace {

// Every text the program writes through WriteTextLine, in one list.
template <typename Visit>
constexpr void ForEachBuiltInText(Visit visit) {
  for (const ScreenLine& line : TitleScreenLines) visit(line.text);
  for (const ScreenLine& line : ReleaseScreenLines) visit(line.text);
  for (const ScreenLine& line : StartInstructionLines) visit(line.text);
  for (const auto screen : DesignSuggestions) {
    for (std::string_view text : screen) visit(text);
  }
}

constexpr std::uint64_t BuiltInTextDigest() {
  std::uint64_t digest = DigestStart;
  ForEachBuiltInText([&digest](std::string_view text) { digest = DigestAddLine(digest, text); });
  return digest;
}

// Fixed when the program is compiled; the texts in the running program
// must still digest to it.
constexpr std::uint64_t CompiledTextDigest = BuiltInTextDigest();

// The same digest, computed from the program's memory at run time. The
// volatile read keeps the compiler from folding it into the constant.
std::uint64_t RunningTextDigest() {
  std::uint64_t digest = DigestStart;
  ForEachBuiltInText([&digest](std::string_view text) {
    const volatile char* bytes = text.data();
    std::string copy;
    for (std::size_t i = 0; i < text.size(); ++i) copy.push_back(bytes[i]);
    digest = DigestAddLine(digest, copy);
  });
  return digest;
}

bool IsBuiltInText(std::string_view text) {
  bool found = false;
  ForEachBuiltInText([&](std::string_view known) { found = found || known == text; });
  return found;
}

std::string failure;                // why the run is unverified; empty while it is verified
std::string pendingFailure;         // found while feeding, taken in at the next test
std::uint64_t fileDigest = DigestStart;  // of the question file being read

void Fail(std::string& slot, const std::string& reason) {
  if (slot.empty()) slot = reason;
}

}  // namespace

void ResetIntegrityCheck() {
  failure.clear();
  pendingFailure.clear();
  fileDigest = DigestStart;
}

void FeedIntegrityCheck(std::string_view builtInText) {
  if (!IsBuiltInText(builtInText)) Fail(pendingFailure, "the program's own texts have been changed");
}

void FeedQuestionLine(std::string_view line) { fileDigest = DigestAddLine(fileDigest, line); }

void CheckQuestionFileDigest(std::string_view recordedDigest, const std::string& fileName) {
  if (recordedDigest.size() != 16 ||
      !std::all_of(recordedDigest.begin(), recordedDigest.end(),
                   [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); })) {
    Fail(pendingFailure, "the question file " + fileName + " carries no check digest");
  } else if (recordedDigest != DigestText(fileDigest)) {
    Fail(pendingFailure, "the question file " + fileName + " has been changed");
  }
  fileDigest = DigestStart;
}

void TestIntegrityCheck() {
  if (RunningTextDigest() != CompiledTextDigest) Fail(failure, "the program's own texts have been changed");
  if (!pendingFailure.empty()) Fail(failure, pendingFailure);
  pendingFailure.clear();
}

bool RunVerified() { return failure.empty() && pendingFailure.empty(); }

std::string UnverifiedReason() {
  const std::string& reason = failure.empty() ? pendingFailure : failure;
  return reason.empty() ? std::string() : "The secret words are withheld: " + reason + ".";
}
