#include "formats/multiple_choice.h"

#include "bank/decode_line.h"
#include "bank/question_bank.h"
#include "bank/text_layout.h"
#include "console/console.h"
#include "engine/drill_state.h"
#include "engine/judge.h"
#include "engine/score_reports.h"
#include "engine/selection.h"
#include "shell/pause_prompt.h"

namespace {
void DrawQuestionScreen() {
  const QuestionRecord& record = CurrentRecord();
  ClearScreen();
  WriteText("[H:hint S:Score Q:quit #:Game]   Question:");
  EndLine();
  EndLine();
  ShowLaidOutText(DecodeLine(record.questionText));
  // Shuffled at every drawing, so a redraw may move the answers.
  ShuffleAnswers();
  EndLine();
  WriteText("Please enter choice 1, 2 or 3");
  EndLine();
  EndLine();
  for (int p = 1; p <= 3; ++p) {
    WriteNumber(p);
    WriteText(": ");
    WriteText(DecodeLine(StoredAnswer(record, AnswerOrder[p])));
    EndLine();
  }
}

void AnswerWithDigit(int digit) {
  SetCorrectDigit();
  DrillState.answerCorrect = digit == CorrectDigit;
  ShowHintAfterAnswer();
  JudgeAnswer();
}
}  // namespace

void MultipleChoiceDrill() {
  for (;;) {
    // SelectQuestion tests the integrity check before it draws.
    SelectQuestion();
    for (;;) {
      DrawQuestionScreen();
      const std::uint8_t key = UpperCaseKey(ReadKey());
      if (key == '#') return;
      if (key == 'H') {
        ShowHintScreen();
      } else if (key == 'S') {
        ShowCurrentScore();
        PausePrompt();
      } else if (key == 'Q') {
        FinishRun();
      } else if (key >= '1' && key <= '3') {
        AnswerWithDigit(key - '0');
        break;
      }
    }
  }
}

void ShowHintScreen() {
  ClearScreen();
  MoveCursor(1, 14);
  WriteText("hint: ");
  ShowLaidOutText(DecodeLine(CurrentRecord().hint));
  EndLine();
  EndLine();
  PausePrompt();
  EndLine();
}

const QuestionRecord& CurrentRecord() { return Question(DrillState.currentLevel, DrillState.currentQuestion); }

void ShowHintAfterAnswer() {
  ClearScreen();
  MoveCursor(5, 10);
  ShowLaidOutText("      " + DecodeLine(CurrentRecord().hint));
}
