#include "bank/question_files.h"

#include "bank/bank_files.h"
#include "bank/line_digest.h"

namespace {

std::string QuestionFileName(int level) { return BankFileNames[static_cast<std::size_t>(level)]; }

}  // namespace

// Past the end of a file every line reads as empty, so a file without its
// end group would never stop: its end is reported instead.
BankResult<QuestionGroup> ReadQuestionGroup(DosTextFile& file, std::size_t questionsRead) {
  QuestionGroup group;
  for (std::string& line : group) {
    if (file.AtEnd()) {
      return MalformedFile(file.Path(), file.LineNumber(),
                           "ends in group " + std::to_string(questionsRead + 1) + " before its end group (\"" +
                               EndGroupMark + "\" hint)");
    }
    line = file.ReadLine();
    if (line.size() > MaxTextLength) line.resize(MaxTextLength);
  }
  return group;
}

namespace {

std::optional<std::uint64_t> RecordedDigest(const std::string& line) {
  if (!IsDigestText(line)) return std::nullopt;
  return std::stoull(line, nullptr, 16);
}

}  // namespace

PackMarks RecordedPackMarks(const QuestionGroup& endGroup) {
  return {RecordedDigest(endGroup[EndGroupTableDigestLine]), RecordedDigest(endGroup[EndGroupPackLine])};
}

// A pack interrupted between its renames, or files copied together from two
// banks, would decode every text with the wrong table or mix two banks'
// questions. A bank packed before question files recorded their table or
// pack has nothing there in any file and is taken as it is; a pack always
// marks all four files alike, so a file that differs from the first belongs
// to another pack.
std::optional<BankFault> SamePackCheck::Check(const DosTextFile& file, int endGroupLine,
                                              const QuestionGroup& endGroup) {
  const PackMarks marks = RecordedPackMarks(endGroup);
  const bool otherTable = marks.table && *marks.table != tableDigest_;
  const bool otherPack = !firstFile_ && marks.pack != pack_;
  if (firstFile_) pack_ = marks.pack;
  firstFile_ = false;
  if (!otherTable && !otherPack) return std::nullopt;
  const std::size_t badLine = otherTable ? EndGroupTableDigestLine : EndGroupPackLine;
  return MalformedFile(file.Path(), endGroupLine + static_cast<int>(badLine),
                       std::string("packed with another ") + DecodeTableFileName +
                           ": the bank's files come from two packs");
}

bool IsEndGroup(const QuestionGroup& group) { return group[GroupLines - 1].starts_with(EndGroupMark); }

QuestionRecord RecordOf(const QuestionGroup& group) {
  QuestionRecord record;
  record.questionText = group[0].substr(0, QuestionTextLimit);
  for (std::size_t k = 0; k < record.answers.size(); ++k) record.answers[k] = group[k + 1].substr(0, AnswerLimit);
  record.hint = group[4].substr(0, HintLimit);
  return record;
}

namespace {

// The level's file into the bank; the file's bytes are added to bankDigest.
std::optional<BankFault> LoadLevel(int level, SamePackCheck& samePack, std::uint64_t& bankDigest) {
  BankResult<DosTextFile> file = OpenBankFile(QuestionFileName(level), MaxQuestionFileBytes);
  if (!file) return file.Fault();
  bankDigest = DigestAddLine(bankDigest, file->Bytes());
  std::vector<QuestionRecord>& records = QuestionBank.records[static_cast<std::size_t>(level)];
  QuestionFileDigest& digest = QuestionBank.fileDigests[static_cast<std::size_t>(level)];
  records.clear();
  digest = {};
  for (;;) {
    const int groupLine = file->LineNumber();
    BankResult<QuestionGroup> group = ReadQuestionGroup(*file, records.size());
    if (!group) return group.Fault();
    if (IsEndGroup(*group)) {
      digest.recorded = (*group)[EndGroupQuestionDigestLine];
      if (auto fault = samePack.Check(*file, groupLine, *group)) return fault;
      break;
    }
    for (const std::string& line : *group) digest.computed = DigestAddLine(digest.computed, line);
    if (records.size() == MaxQuestionsPerLevel) {
      return MalformedFile(file->Path(), groupLine,
                           "question " + std::to_string(MaxQuestionsPerLevel + 1) + " is one more than a level holds");
    }
    records.push_back(RecordOf(*group));
  }
  QuestionBank.questionCount[static_cast<std::size_t>(level)] = static_cast<std::int32_t>(records.size());
  // The drill draws from every level it can reach, so an empty one would leave it nothing to ask.
  if (records.empty()) return MalformedFile(file->Path(), 0, "holds no questions (every level needs at least one)");
  return std::nullopt;
}

}  // namespace

BankResult<std::uint64_t> LoadQuestionFiles(const LoadedDecodeTable& table, const LoadingProgress& progress) {
  std::uint64_t bankDigest = table.bankDigest;
  SamePackCheck samePack(table.fileDigest);
  for (int level = 1; level <= LevelCount; ++level) {
    progress(level);
    if (std::optional<BankFault> fault = LoadLevel(level, samePack, bankDigest)) return *fault;
  }
  return bankDigest;
}
