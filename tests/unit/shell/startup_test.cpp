/*
 * Runs StartUp() on a scripted console with fewer keys than it asks for, so it stops with
 * ScriptExhausted at a pause prompt while the screen can still be read. The program's state is
 * global, so what start-up loaded and reset is then checked directly.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>

#include "bank/bank_directory.h"
#include "bank/question_bank.h"
#include "engine/drill_state.h"
#include "engine/integrity.h"
#include "fixture_bank.h"
#include "formats/game_state.h"
#include "scripted_console.h"
#include "settings/screen_colours.h"
#include "settings/secret_words.h"

namespace {

using StartUpTest = ScriptedConsoleTest;

TEST_F(StartUpTest, ShowsTheScreensLoadsTheBankAndWaitsBelowTheInstructions) {
  // Each of these differs from its start value, so the checks below show that StartUp() resets
  // them: GameSpeed, for one, must go from 0.9 to 0.5.
  DrillState.currentLevel = 3;
  DrillState.totalAnswered = 9;
  GameSpeed = 0.9;
  ColourChoice = 4;
  UseBankPlaces({FIXTURE_DATA_DIR});
  platform.QueueKeys("x");  // the title screen's pause
  platform.QueueIdlePolls(1);
  platform.QueueKeys("y");  // the release screen's
  EXPECT_THROW(StartUp(), ScriptExhausted);

  // Stopped at the last pause prompt, below the instructions, where the
  // progress line was wiped.
  EXPECT_EQ(Row(20), "         Good Luck! and have fun. May you learn lots!");
  EXPECT_EQ(Row(22), "Please press any key to continue:");
  EXPECT_EQ(platform.Bells(), 1);
  for (int level = 1; level <= 4; ++level) EXPECT_GT(QuestionBank.questionCount[level], 0) << level;
  EXPECT_EQ(DrillState.currentLevel, 1);
  EXPECT_EQ(DrillState.totalAnswered, 0);
  EXPECT_EQ(GameSpeed, 0.5);
  EXPECT_EQ(ColourChoice, 31);
  EXPECT_EQ(SecretWord, "NO SECRET WORD HAS BEEN GIVEN");
  EXPECT_EQ(OpenSecretWord, "X");
  EXPECT_EQ(Submarine.hullSprite, "\x11\xdb\xdb\xdb\x10\x15");
  EXPECT_EQ(Submarine.towerSprite, "  \xdc   ");
  EXPECT_EQ(Submarine.torpedoSprite, "\xdc\xdc\xdc\xdc\xdc*...");
  EXPECT_GE(DrillState.levelThreshold, 0.53);
  EXPECT_LE(DrillState.levelThreshold, 1.13);
  EXPECT_TRUE(RunVerified());
}

TEST_F(StartUpTest, AnArrowKeyAtAPausePromptIsTakenWhole) {
  UseBankPlaces({FIXTURE_DATA_DIR});
  // An arrow key is read as a zero and then a code. Were the code left behind, it would answer the
  // next prompt, and two arrows could pass more than two pauses.
  platform.QueueExtendedKey(80);
  platform.QueueIdlePolls(1);
  platform.QueueExtendedKey(72);
  EXPECT_THROW(StartUp(), ScriptExhausted);
  EXPECT_EQ(Row(22), "Please press any key to continue:");
}

}  // namespace
