#include "engine/judge.h"

#include <array>
#include <string>
#include <string_view>

#include "bank/decode_line.h"
#include "bank/question_bank.h"
#include "bank/text_layout.h"
#include "console/console.h"
#include "console/pause_prompt.h"
#include "console/waiting_keys.h"
#include "engine/design_suggestions.h"
#include "engine/drill_state.h"
#include "engine/feedback_tables.h"
#include "engine/integrity.h"
#include "engine/question_screen.h"
#include "engine/results_record.h"
#include "engine/score_reports.h"
#include "settings/screen_colours.h"

namespace {
// Blinking black on light grey: the colours of every attention line.
constexpr std::uint8_t AttentionAttribute = 0xF0;
const std::string PraiseArrows(PraiseArrowCount, '<');
// The question again as the student saw it, bare of the format's own lines.
constexpr std::array<std::string_view, 2> ReviewLinesBelow{"", ""};
constexpr QuestionScreen ReviewScreen{{}, ReviewLinesBelow, AnswerPlacement::Listed, AnswerOrdering::AsLastShown};

// One of the level's (1..4) messages, drawn.
std::string DrawFeedback(const FeedbackTable& table, int level) {
  return std::string(table[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(RandomInt(static_cast<int>(FeedbackSlots)))]);
}

void RecordRightAnswer(QuestionRecord& record, int level) {
  auto& s = DrillState;
  s.correctCount[level] += 1;
  s.totalCorrect += 1;
  s.recentCorrectWeight = 0.5 * s.recentCorrectWeight + 0.5;
  ReseedRandom();
  SetTextAttribute(AttentionAttribute);
  WriteText("Very Nice job. You got it right!");
  EndLine();
  WriteText(DrawFeedback(PraiseTable, level) + PraiseArrows);
  EndLine();
  ApplyScreenColours();
  DeleteLine();
  record.answeredRight = true;
}

void RecordWrongAnswer(QuestionRecord& record, int level) {
  auto& s = DrillState;
  s.recentCorrectWeight = 0.5 * s.recentCorrectWeight;
  SetTextAttribute(AttentionAttribute);
  WriteText("You missed this question.");
  EndLine();
  WriteText("The answer was: " + DecodeLine(StoredAnswer(record, 1)) + " ");
  EndLine();
  ApplyScreenColours();
  ReseedRandom();
  DeleteLine();
  WriteText(DrawFeedback(ConsolationTable, level));
  EndLine();
  record.answeredWrong = true;
  s.missedCount[level] += 1;
}

[[noreturn]] void CompleteHardestLevel() {
  DrillState.allHardestDone = true;
  ShowDesignSuggestions();
  FinishRun();
}

// Once every question of the level has been answered right, the whole level comes again.
void ResetLevelWhenAllRight(int level) {
  const std::int32_t count = QuestionBank.questionCount[level];
  if (DrillState.correctCount[level] < count) return;
  for (std::int32_t n = 1; n <= count; ++n) {
    Question(level, n).answeredRight = false;
    Question(level, n).answeredWrong = false;
  }
  DrillState.correctCount[level] = 0;
}

// Once every question not yet answered right has been tried, the missed ones come again.
void ResetMissedWhenAllTried(int level) {
  const std::int32_t count = QuestionBank.questionCount[level];
  if (DrillState.missedCount[level] < count - DrillState.correctCount[level]) return;
  for (std::int32_t n = 1; n <= count; ++n) Question(level, n).answeredWrong = false;
  DrillState.missedCount[level] = 0;
}

void UpdateScores() {
  auto& s = DrillState;
  s.overallScore = s.totalAnswered == 0 ? 0.0 : static_cast<double>(s.totalCorrect) / s.totalAnswered;
  s.recentScore = s.recentAnswerWeight == 0 ? 0.0 : s.recentCorrectWeight / s.recentAnswerWeight;
}

void MoveLevel() {
  auto& s = DrillState;
  if (s.recentScore < s.levelThreshold && s.currentLevel > 1) s.currentLevel -= 1;
  if (s.recentScore > s.levelThreshold && s.currentLevel < LevelCount) s.currentLevel += 1;
}
}  // namespace

void JudgeAnswer(int digit) {
  TestIntegrityCheck();
  const bool correct = digit == CorrectDigit();
  auto& s = DrillState;
  s.previousLevel = s.currentLevel;
  const int level = s.previousLevel;
  QuestionRecord& record = Question(level, s.currentQuestion);

  s.totalAnswered += 1;
  s.recentAnswerWeight = 0.5 * s.recentAnswerWeight + 0.5;
  if (correct) {
    RecordRightAnswer(record, level);
  } else {
    RecordWrongAnswer(record, level);
  }

  // Scored before the completion check, so the final average counts the answer that completes the run.
  UpdateScores();
  const int storedAnswer = digit >= 1 && digit <= 3 ? AnswerOrder[static_cast<std::size_t>(digit)] : 0;
  if (level == LevelCount && s.correctCount[LevelCount] >= QuestionBank.questionCount[LevelCount]) {
    RecordAnswer(level, s.currentQuestion, storedAnswer, correct, s.currentLevel);
    CompleteHardestLevel();
  }
  ResetLevelWhenAllRight(level);
  ResetMissedWhenAllTried(level);
  MoveLevel();
  RecordAnswer(level, s.currentQuestion, storedAnswer, correct, s.currentLevel);

  EndLine();
  // Through previousLevel: the level move may already have changed currentLevel.
  OfferQuestionReview(s.currentQuestion, s.previousLevel);
}

void OfferQuestionReview(std::int32_t question, std::int32_t level) {
  const QuestionRecord& record = Question(level, question);
  for (;;) {
    WriteText("Press any key to continue ");
    SetTextAttribute(AttentionAttribute);
    WriteText("(Press A to see question AGAIN):");
    ApplyScreenColours();
    if (UpperCaseKey(ReadKey()) != 'A') break;

    DrawQuestionScreen(record, ReviewScreen);
    PausePrompt();

    ClearScreen();
    WriteText("Hint:");
    EndLine();
    EndLine();
    EndLine();
    ShowLaidOutText(DecodeLine(record.hint));
    PausePrompt();
  }
  // The second code of an extended key would otherwise reach the next screen.
  DropWaitingKey();
  ClearScreen();
}
