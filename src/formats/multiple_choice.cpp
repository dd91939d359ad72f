#include "formats/multiple_choice.h"

#include "bank/decode_line.h"
#include "bank/question_bank.h"
#include "bank/text_layout.h"
#include "console/console.h"
#include "console/pause_prompt.h"
#include "engine/answer_list.h"
#include "engine/drill_state.h"
#include "engine/judge.h"
#include "engine/selection.h"
#include "formats/current_question.h"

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
  ListAnswers(record);
}

void AnswerWithDigit(int digit) {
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
      const Command command = ObeyCommandKey(key);
      if (command == Command::Leave) return;
      // Any other key draws the screen again.
      if (command == Command::None && key >= '1' && key <= '3') {
        AnswerWithDigit(key - '0');
        break;
      }
    }
  }
}
