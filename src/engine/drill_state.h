// The engine's state: the student's progress in the run (levels, counters,
// scores, the level threshold) and the order of the answers shown.
// Start-up gives each its start value; the definitions carry none.
#pragma once

#include <array>
#include <cstdint>

#include "bank/question_bank.h"

struct DrillStateValues {
  std::int32_t currentLevel;     // level the next question is drawn from
  std::int32_t previousLevel;    // level of the question being judged
  std::int32_t currentQuestion;  // number of the question within its level
  std::array<std::int32_t, LevelCount + 1> correctCount;  // [1..4] right since the level's last full reset
  std::array<std::int32_t, LevelCount + 1> missedCount;   // [1..4] wrong since the level's last missed reset
  std::int32_t totalCorrect;
  std::int32_t totalAnswered;
  double overallScore;         // totalCorrect / totalAnswered
  double recentCorrectWeight;  // decaying sum of right answers
  double recentAnswerWeight;   // decaying count of answers
  double recentScore;          // recentCorrectWeight / recentAnswerWeight
  double levelThreshold;       // drawn once per run
  bool allHardestDone;         // every level-4 question answered right
};

extern DrillStateValues DrillState;
// AnswerOrder[p] (p = 1..3) is the stored answer shown at position p; index 0 unused.
extern std::array<int, 4> AnswerOrder;
// The position 1..3 that AnswerOrder shows the correct answer (stored answer 1) at.
int CorrectDigit();

void DrawLevelThreshold();
