// Choosing the next open question of the current level and the order in
// which its answers are shown.
#pragma once

#include <array>

// AnswerOrder[p] (p = 1..3) is the stored answer shown at position p; index 0 unused.
extern std::array<int, 4> AnswerOrder;
// The position 1..3 that shows the correct answer (stored answer 1).
extern int CorrectDigit;

void SelectQuestion();
void ShuffleAnswers();
// CorrectDigit := the position p with AnswerOrder[p] = 1.
void SetCorrectDigit();
