#include "engine/question_screen.h"

#include <string>

#include "bank/decode_line.h"
#include "bank/question_bank.h"
#include "bank/text_layout.h"
#include "console/console.h"
#include "engine/drill_state.h"
#include "engine/selection.h"

namespace {
constexpr int RowAboveBottomRows = 22;

void WriteEndedLines(std::span<const std::string_view> lines) {
  for (const std::string_view line : lines) {
    WriteText(std::string(line));
    EndLine();
  }
}

// The decoded text of the stored answer shown at position p (AnswerOrder[p]).
std::string ShownAnswer(const QuestionRecord& record, int position) {
  return DecodeLine(StoredAnswer(record, AnswerOrder[position]));
}

// "p: " and the shown answer at the cursor, with no line end.
void WriteNumberedAnswer(const QuestionRecord& record, int position) {
  WriteNumber(position);
  WriteText(": ");
  WriteText(ShownAnswer(record, position));
}

void WriteAnswer(const QuestionRecord& record, int position, AnswerPlacement placement) {
  switch (placement) {
    case AnswerPlacement::Listed:
      WriteNumberedAnswer(record, position);
      EndLine();
      return;
    case AnswerPlacement::Spaced:
      EndLine();
      EndLine();
      WriteNumberedAnswer(record, position);
      return;
    case AnswerPlacement::BottomRows:
      MoveCursor(1, RowAboveBottomRows + position);
      WriteNumberedAnswer(record, position);
      return;
    case AnswerPlacement::LeftEdgeRows:
      MoveCursor(1, LeftEdgeAnswerRow(position));
      WriteText(ShownAnswer(record, position));
      return;
  }
}
}  // namespace

void DrawQuestionScreen(const QuestionRecord& record, const QuestionScreen& screen) {
  ClearScreen();
  WriteEndedLines(screen.linesAbove);
  ShowLaidOutText(DecodeLine(record.questionText));
  // At every drawing, so a redraw after H or S may move the answers.
  if (screen.ordering == AnswerOrdering::Shuffle) ShuffleAnswers();
  WriteEndedLines(screen.linesBelow);
  for (int p = 1; p <= 3; ++p) WriteAnswer(record, p, screen.answers);
}

int LeftEdgeAnswerRow(int position) { return 4 * position + 6; }
