/*
 * Holds the one question bank the program shares and reaches its records by level and question
 * number.
 */
#include "bank/question_bank.h"

QuestionBankData QuestionBank;

QuestionRecord& Question(int level, int number) {
  // The caller keeps both in range: question 1 is element 0, while a level is its own index.
  return QuestionBank.records[static_cast<std::size_t>(level)][static_cast<std::size_t>(number - 1)];
}
const std::string& StoredAnswer(const QuestionRecord& record, int k) {
  return record.answers[static_cast<std::size_t>(k - 1)];
}

void ClearQuestionFlags() {
  for (int level = 1; level <= LevelCount; ++level) {
    for (int number = 1; number <= QuestionBank.questionCount[static_cast<std::size_t>(level)]; ++number) {
      QuestionRecord& record = Question(level, number);
      record.answeredRight = false;
      record.answeredWrong = false;
    }
  }
}
