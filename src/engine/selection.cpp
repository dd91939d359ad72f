#include "engine/selection.h"

#include <utility>

#include "bank/question_bank.h"
#include "console/console.h"
#include "engine/drill_state.h"
#include "engine/integrity.h"
#include "engine/results_record.h"

namespace {
bool IsOpen(const QuestionRecord& record) { return !record.answeredRight && !record.answeredWrong; }
}  // namespace

void SelectQuestion() {
  TestIntegrityCheck();
  NoteQuestionShown();
  const int level = DrillState.currentLevel;
  const std::int32_t count = QuestionBank.questionCount[level];
  ReseedRandom();
  const double u = RandomReal();
  // k counts the questions not yet answered right, so it can exceed the open
  // ones; the walk then wraps round and favours the first open questions.
  const auto k = static_cast<std::int32_t>(static_cast<double>(count - DrillState.correctCount[level]) * u) + 1;

  DrillState.currentQuestion = 0;
  if (count < 1) return;  // the loader refuses a bank with an empty level
  std::int32_t found = 0;
  std::int32_t visited = 0;
  do {
    DrillState.currentQuestion = DrillState.currentQuestion % count + 1;
    ++visited;
    if (IsOpen(Question(level, DrillState.currentQuestion))) ++found;
    // A level without an open question would keep the walk going for ever.
  } while (found < k && (found > 0 || visited < count));
}

void ShuffleAnswers() {
  AnswerOrder = {0, 1, 2, 3};
  for (int p = 1; p <= 3; ++p) {
    const int j = RandomInt(3) + 1;
    std::swap(AnswerOrder[p], AnswerOrder[j]);
  }
}
