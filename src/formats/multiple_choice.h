#pragma once

struct QuestionRecord;

void MultipleChoiceDrill();
// The hint of the current question, for the H key of every format.
void ShowHintScreen();

// The record of the question being asked, shared by every format.
const QuestionRecord& CurrentRecord();
// After an answer, in every format: a cleared screen with the hint at
// column 5 of row 10 behind six blanks.
void ShowHintAfterAnswer();
