// Choosing the next open question of the current level and the order in
// which its answers are shown.
#pragma once

// Draws the next open question of currentLevel into currentQuestion.
void SelectQuestion();
// Draws a new AnswerOrder, at every drawing of a question screen.
void ShuffleAnswers();
