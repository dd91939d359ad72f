/*
 * Draws the level threshold many times to pin its range and mean, then reseeds at two moments of
 * the run and checks that the draws differ.
 */
#include <gtest/gtest.h>

#include "console/console.h"
#include "engine/drill_state.h"
#include "scripted_console.h"

namespace {

using DrillStateTest = ScriptedConsoleTest;

TEST_F(DrillStateTest, ThresholdStaysWithinItsRangeAndCentresOnPoint83) {
  double sum = 0;
  constexpr int runs = 20000;
  for (int i = 0; i < runs; ++i) {
    DrawLevelThreshold();
    ASSERT_GE(DrillState.levelThreshold, 0.53);
    ASSERT_LE(DrillState.levelThreshold, 1.13);
    sum += DrillState.levelThreshold;
  }
  EXPECT_NEAR(sum / runs, 0.83, 0.002);
}

TEST_F(DrillStateTest, TwoRunsStartedAtDifferentMomentsGetDifferentThresholds) {
  ReseedRandom();
  DrawLevelThreshold();
  const double first = DrillState.levelThreshold;
  // Without this wait both reseeds could see the same moment and repeat the draw.
  WaitMilliseconds(1500);  // the second run starts later
  ReseedRandom();
  DrawLevelThreshold();
  EXPECT_NE(DrillState.levelThreshold, first);
}

}  // namespace
