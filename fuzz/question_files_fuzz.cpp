// The question files as start-up loads them, and every record they give
// decoded and laid out as the screens show it. The input is a whole bank:
// "decodesq" and the four question files, in that order, between
// separators. A fault returned is a refusal, not a finding.
#include <cstddef>
#include <cstdint>

#include "bank/bank_format.h"
#include "bank/decode_line.h"
#include "bank/decode_table.h"
#include "bank/question_bank.h"
#include "bank/question_files.h"
#include "bank/text_layout.h"
#include "console/console.h"
#include "engine/integrity.h"
#include "fuzz_support.h"

namespace {

// What the drill counts on in a loaded bank: every level holds 1 to 300
// questions, and no stored text is longer than its field.
void ExpectLoadedBankInBounds() {
  for (int level = 1; level <= LevelCount; ++level) {
    const int count = QuestionBank.questionCount[level];
    if (count < 1 || count > MaxQuestionsPerLevel ||
        QuestionBank.records[level].size() != static_cast<std::size_t>(count)) {
      Finding("level " + std::to_string(level) + " was loaded with " + std::to_string(count) + " questions");
    }
    for (const QuestionRecord& record : QuestionBank.records[level]) {
      bool inBounds = record.questionText.size() <= QuestionTextLimit && record.hint.size() <= HintLimit;
      for (const std::string& answer : record.answers) inBounds = inBounds && answer.size() <= AnswerLimit;
      if (!inBounds) Finding("a record of level " + std::to_string(level) + " is longer than its fields");
    }
  }
}

void ShowEveryRecord() {
  for (int level = 1; level <= LevelCount; ++level) {
    for (int number = 1; number <= QuestionBank.questionCount[level]; ++number) {
      const QuestionRecord& record = Question(level, number);
      ShowLaidOutText(DecodeLine(record.questionText));
      for (const std::string& answer : record.answers) WriteText(DecodeLine(answer));
      ShowLaidOutText(DecodeLine(record.hint));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallScriptedConsole();
  const std::vector<std::string> files = SplitParts(data, size, BankFileCount);
  for (int k = 0; k < BankFileCount; ++k) PutFile(BankFileNames[k], files[k]);
  ResetIntegrityCheck();
  // A malformed bank is refused with its fault.
  BankResult<LoadedDecodeTable> table = LoadDecodeTable();
  if (!table || !LoadQuestionFiles(*table, [](int) {})) return 0;
  ExpectLoadedBankInBounds();
  CheckQuestionFileDigests(QuestionBank);
  TestIntegrityCheck();
  ShowEveryRecord();
  return 0;
}
