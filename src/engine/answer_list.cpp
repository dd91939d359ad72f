/*
 * Writes a question's answers in their shuffled order, decoding each stored text as it is needed.
 */
#include "engine/answer_list.h"

#include "bank/decode_line.h"
#include "bank/decode_table.h"
#include "bank/question_bank.h"
#include "console/console.h"
#include "engine/drill_state.h"

std::string ShownAnswer(const QuestionRecord& record, int position) {
  // Positions run from 1 to 3: with AnswerOrder {0, 3, 1, 2}, position 1 shows stored answer 3.
  return DecodeLine(StoredAnswer(record, AnswerOrder[position]));
}

void WriteAnswerLine(const QuestionRecord& record, int position) {
  WriteNumber(position);
  WriteText(": ");
  WriteText(ShownAnswer(record, position));
}

void ListAnswers(const QuestionRecord& record) {
  for (int p = 1; p <= 3; ++p) {
    WriteAnswerLine(record, p);
    EndLine();
  }
}
