// The student's progress in the run: levels, counters, scores, the level
// threshold and the verdict a format hands to the judge.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct DrillStateValues {
  std::int32_t currentLevel = 1;   // level the next question is drawn from
  std::int32_t previousLevel = 1;  // level of the question being judged
  std::int32_t currentQuestion = 0;  // number of the question within its level
  std::array<std::int32_t, 5> correctCount{};  // [1..4] right since the level's last full reset
  std::array<std::int32_t, 5> missedCount{};   // [1..4] wrong since the level's last missed reset
  std::int32_t totalCorrect = 0;
  std::int32_t totalAnswered = 0;
  bool answerCorrect = false;     // set by a format just before JudgeAnswer
  double overallScore = 0;        // totalCorrect / totalAnswered
  double recentCorrectWeight = 0;  // decaying sum of right answers
  double recentAnswerWeight = 0;   // decaying count of answers
  double recentScore = 0;
  double levelThreshold = 0.83;   // drawn once per run
  bool allHardestDone = false;    // every level-4 question answered right
};

extern DrillStateValues DrillState;

void DrawLevelThreshold();
