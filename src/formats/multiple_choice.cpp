/*
 * Runs the plain format as two nested loops: the outer one selects a question, the inner one draws
 * it and reads keys until a digit is judged. Command keys that redraw stay in the inner loop,
 * keeping the same question, while Leave returns from the format.
 */
#include "formats/multiple_choice.h"

#include <array>
#include <string_view>

#include "console/console.h"
#include "engine/judge.h"
#include "engine/question_screen.h"
#include "engine/selection.h"
#include "formats/current_question.h"

namespace {
constexpr std::array<std::string_view, 2> LinesAbove{"[H:hint S:Score Q:quit #:Game]   Question:", ""};
constexpr std::array<std::string_view, 3> LinesBelow{"", "Please enter choice 1, 2 or 3", ""};
constexpr QuestionScreen MultipleChoiceScreen{LinesAbove, LinesBelow, AnswerPlacement::Listed, AnswerOrdering::Shuffle};

void AnswerWithDigit(int digit) {
  // Goes first because it clears the screen, which would wipe anything written before it.
  ShowHintAfterAnswer();
  JudgeAnswer(digit);
}
}  // namespace

void MultipleChoiceDrill() {
  for (;;) {
    // SelectQuestion tests the integrity check before it draws.
    SelectQuestion();
    for (;;) {
      DrawQuestionScreen(CurrentRecord(), MultipleChoiceScreen);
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
