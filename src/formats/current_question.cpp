/*
 * Links the formats' question screens to the record DrillState currently points at. The record is
 * looked up afresh on each call, so both hint displays follow a new selection, decoding its hint
 * line only when they show it.
 */
#include "formats/current_question.h"

#include <string>

#include "bank/decode_line.h"
#include "bank/question_bank.h"
#include "bank/text_layout.h"
#include "console/console.h"
#include "console/pause_prompt.h"
#include "engine/drill_state.h"
#include "engine/results_record.h"
#include "engine/score_reports.h"

const QuestionRecord& CurrentRecord() { return Question(DrillState.currentLevel, DrillState.currentQuestion); }

Command ObeyCommandKey(std::uint8_t key, int rowsBeforeScorePause) {
  switch (key) {
    case 'H':
      ShowHintScreen();
      return Command::Redraw;
    case 'S':
      ShowCurrentScore();
      for (int i = 0; i < rowsBeforeScorePause; ++i) EndLine();
      PausePrompt();
      return Command::Redraw;
    case 'Q':
      // Runs on into Leave, so if FinishRun returns, the format is left with nothing judged.
      FinishRun();
    case '#':
      return Command::Leave;
    default:
      return Command::None;
  }
}

void ShowHintScreen() {
  NoteHintSeen();
  ClearScreen();
  MoveCursor(1, 14);
  WriteText("hint: ");
  ShowLaidOutText(DecodeLine(CurrentRecord().hint));
  EndLine();
  EndLine();
  PausePrompt();
  EndLine();
}

// Skips NoteHintSeen, which ShowHintScreen calls: here the answer has already been given.
void ShowHintAfterAnswer() {
  ClearScreen();
  MoveCursor(AfterAnswerHintColumn, 10);
  ShowLaidOutText(std::string(AfterAnswerHintBlanks, ' ') + DecodeLine(CurrentRecord().hint));
}
