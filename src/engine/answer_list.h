// The three answers of a question as "p: answer", in the shown order.
#pragma once

struct QuestionRecord;

// Writes "p: " and the decoded text of the stored answer shown at position
// p (AnswerOrder[p]) at the cursor, with no line end.
void WriteAnswerLine(const QuestionRecord& record, int position);
// The answer lines of positions 1, 2, 3, each ended.
void ListAnswers(const QuestionRecord& record);
