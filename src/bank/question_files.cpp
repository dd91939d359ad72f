#include "bank/question_files.h"

#include <array>

#include "bank/bank_format.h"
#include "bank/data_files.h"
#include "bank/question_bank.h"
#include "console/console.h"
#include "console/integrity.h"

namespace {


std::string QuestionFileName(int level) { return BankFileNames[static_cast<std::size_t>(level)]; }

}  // namespace

// Past the end of a file every line reads as empty, so a file without its
// end group would never stop: its end is reported instead.
QuestionGroup ReadQuestionGroup(DataFile& file, std::size_t questionsRead) {
  QuestionGroup group;
  for (std::string& line : group) {
    if (file.AtEnd()) {
      EndWithMalformedLine(file, file.LineNumber(),
                           "ends in group " + std::to_string(questionsRead + 1) + " before its end group (\"" +
                               EndGroupMark + "\" hint)");
    }
    line = file.ReadLine();
    if (line.size() > MaxTextLength) line.resize(MaxTextLength);
  }
  return group;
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

void LoadLevel(int level) {
  DataFile file = OpenDataFile(QuestionFileName(level), MaxQuestionFileBytes);
  std::vector<QuestionRecord>& records = QuestionBank.records[static_cast<std::size_t>(level)];
  records.clear();
  for (;;) {
    const int groupLine = file.LineNumber();
    const QuestionGroup group = ReadQuestionGroup(file, records.size());
    if (IsEndGroup(group)) {
      CheckQuestionFileDigest(group[0], QuestionFileName(level));
      break;
    }
    for (const std::string& line : group) FeedQuestionLine(line);
    if (records.size() == MaxQuestionsPerLevel) {
      EndWithMalformedLine(file, groupLine,
                           "question " + std::to_string(MaxQuestionsPerLevel + 1) + " is one more than a level holds");
    }
    records.push_back(RecordOf(group));
  }
  QuestionBank.questionCount[static_cast<std::size_t>(level)] = static_cast<std::int32_t>(records.size());
  // The drill draws from every level it can reach, so an empty one would leave it nothing to ask.
  if (records.empty()) EndWithMalformedData(file, "holds no questions (every level needs at least one)");
}

// The progress line is wiped from its end back to column 1: each blank
// erases a cell and the two backspaces step back past it.
void WipeProgressLine() {
  for (int k = 0; k < 80; ++k) {
    WriteChar(' ');
    WriteChar(8);
    WriteChar(8);
  }
}

}  // namespace

void LoadQuestionFiles() {
  LevelName = {"", "tri", "eas", "med", "har"};
  WriteText("Please wait...");
  for (int level = 1; level <= LevelCount; ++level) {
    WriteText("Loading ");
    WriteNumber(level);
    WriteText("...");
    ShowNow();  // the instructions and the progress stay in sight while a slow file loads
    LoadLevel(level);
  }
  WriteChar(7);
  WipeProgressLine();
}
