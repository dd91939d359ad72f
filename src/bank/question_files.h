// Loading the four question files into the question bank at start-up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "bank/bank_fault.h"
#include "bank/bank_format.h"
#include "bank/decode_table.h"
#include "bank/dos_text_file.h"
#include "bank/question_bank.h"
#include "console/text_length.h"

// The longest question file a full level needs: its questions and the end
// group, every line as long as the reader takes one.
constexpr std::size_t MaxQuestionFileBytes =
    (std::size_t{MaxQuestionsPerLevel} + 1) * GroupLines * (MaxTextLength + LineEnd.size());

// Told the level (1..4) whose file is about to be read.
using LoadingProgress = std::function<void(int level)>;

// Reads the four question files, packed with the decode table loaded,
// into QuestionBank, with each file's digests in QuestionBank.fileDigests.
// The bank's digest (DigestBank) of all five files as loaded: the name a
// results record gives the bank; or the first bad file's fault.
BankResult<std::uint64_t> LoadQuestionFiles(const LoadedDecodeTable& table, const LoadingProgress& progress);

// The pieces of the loader, for a reader of a bank's files other than the
// drill's start-up: one group of five lines (a file that ends inside one
// is a fault), the end-group test, and a record cut to its field limits.
using QuestionGroup = std::array<std::string, GroupLines>;
BankResult<QuestionGroup> ReadQuestionGroup(DosTextFile& file, std::size_t questionsRead);
bool IsEndGroup(const QuestionGroup& group);
// What an end group says of the pack its file comes from: the digest of the
// "decodesq" packed with it and the pack's identity, each missing in a file
// packed before files recorded it.
struct PackMarks {
  std::optional<std::uint64_t> table;
  std::optional<std::uint64_t> pack;
  bool operator==(const PackMarks&) const = default;
};
PackMarks RecordedPackMarks(const QuestionGroup& endGroup);
// Follows a bank's question files as they are read, in level order: a file
// that names another decode table than the one of digest tableDigest, or
// another pack than the first file named, is a fault: the bank mixes two packs.
class SamePackCheck {
 public:
  explicit SamePackCheck(std::uint64_t tableDigest) : tableDigest_(tableDigest) {}
  // The file's end group starts at endGroupLine.
  std::optional<BankFault> Check(const DosTextFile& file, int endGroupLine, const QuestionGroup& endGroup);

 private:
  std::uint64_t tableDigest_;
  bool firstFile_ = true;
  std::optional<std::uint64_t> pack_;  // the pack the first file named
};
QuestionRecord RecordOf(const QuestionGroup& group);
