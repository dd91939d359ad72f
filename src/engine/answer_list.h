// The three answers of a question as "p: answer", in the shown order.
#pragma once

#include <string>

struct QuestionRecord;

// The decoded text of the stored answer shown at position p (AnswerOrder[p]).
std::string ShownAnswer(const QuestionRecord& record, int position);

// Writes "p: " and the shown answer at the cursor, with no line end.
void WriteAnswerLine(const QuestionRecord& record, int position);
// The answer lines of positions 1, 2, 3, each ended.
void ListAnswers(const QuestionRecord& record);
