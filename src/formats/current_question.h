// What every format does with the question being asked: its record, the
// command keys of its screen, its hint screen and the hint after an answer.
#pragma once

#include <cstdint>

struct QuestionRecord;

// The record of the question being asked (currentLevel, currentQuestion).
const QuestionRecord& CurrentRecord();

// What a key read on a question screen asks of the format.
enum class Command {
  None,    // not a command key: the format's own
  Redraw,  // H or S has been shown: draw the same question again
  Leave,   // #: back to the menu, nothing judged
};

// H shows the hint screen; S the current score and a pause prompt,
// rowsBeforeScorePause empty rows below the score; Q ends the run. The key
// is upper-cased already.
Command ObeyCommandKey(std::uint8_t key, int rowsBeforeScorePause = 0);

// "hint: " and the hint at row 14 of a cleared screen, then a pause prompt;
// the cursor is left at column 1 of row 2.
void ShowHintScreen();

// After an answer, in every format: a cleared screen with the hint at
// column 5 of row 10 behind six blanks.
void ShowHintAfterAnswer();
