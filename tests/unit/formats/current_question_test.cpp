/*
 * Puts four question formats through the same commands: # leaves the format, Q ends the program,
 * and H and S show a screen and then bring the same question back. The first three tests walk one
 * table of formats and call FreshRun for each case, because the counts they check must start from
 * zero. The last two call the hint screens directly, with the level and question set by hand
 * beforehand.
 */
#include "formats/current_question.h"

#include <string>
#include <vector>

#include "bank/question_bank.h"
#include "engine/drill_state.h"
#include "formats/bomber.h"
#include "formats/multiple_choice.h"
#include "formats/race_car.h"
#include "formats/submarine.h"
#include "game_test.h"
#include "screen_reading.h"
#include "scripted_student.h"

namespace {

struct Format {
  const char* name;
  void (*play)();
  std::string questionScreen;  // a line only the format's question screen shows
};

const std::vector<Format> Formats = {
    {"multiple choice", MultipleChoiceDrill, "[H:hint S:Score Q:quit #:Game]   Question:"},
    {"bomber", BomberGame, "[H:hint S:Score Q:Quit #:Game]   Question:"},
    {"submarine", SubmarineGame, "Press a key to fire torpedo    [S:score H:Hint Q:Quit #:Game]    Question:"},
    {"race car", RaceCarGame, "Press any key to begin.  (Use the arrow keys to steer)"},
};

// The opening words of every fixture question, which name it.
std::string QuestionShown() {
  // Levels count from 1 but the name table from 0, so level 2 reads element 1. The result is valid
  // only once a question has been chosen.
  return "Fixture " + std::string(LevelShortNames[DrillState.currentLevel - 1]) + " question " + std::to_string(DrillState.currentQuestion);
}

using CurrentQuestionTest = GameTest;

// The polling games read the queued key at their first step, the others
// at their question screen: either way before anything is answered.
TEST_F(CurrentQuestionTest, HashLeavesEveryFormatWithoutJudging) {
  for (const Format& format : Formats) {
    SCOPED_TRACE(format.name);
    FreshRun();
    platform.QueueKey('#');
    format.play();
    // The empty queue shows that the format returned because it read the #, not for some other
    // reason before it.
    EXPECT_EQ(platform.KeysLeft(), 0u);
    EXPECT_EQ(DrillState.totalAnswered, 0);
  }
}

TEST_F(CurrentQuestionTest, QEndsTheRunInEveryFormat) {
  for (const Format& format : Formats) {
    for (const char* quit : {"Q", "q"}) {
      SCOPED_TRACE(testing::Message() << format.name << ", " << quit);
      FreshRun();
      platform.QueueKeys(quit);
      // The final score's and the release screen's pause prompts.
      platform.QueueExtendedKey(80);
      platform.QueueExtendedKey(80);
      EXPECT_EQ(RunToProgramEnd(format.play).exitCode, 0);
      // The quit key and both pause keys must all be used up. A key left over would mean that a
      // pause was skipped on the way out.
      EXPECT_EQ(platform.KeysLeft(), 0u);
      EXPECT_EQ(DrillState.totalAnswered, 0);
    }
  }
}

TEST_F(CurrentQuestionTest, HintAndScoreRedrawTheSameQuestionInEveryFormat) {
  struct Command {
    const char* key;
    std::string shows;  // what stands on the screen at its pause prompt
  };
  const std::vector<Command> commands = {
      {"H", "hint: "}, {"h", "hint: "}, {"S", "Your current percentage score is: 0"}, {"s", "Your current percentage score is: 0"}};
  for (const Format& format : Formats) {
    for (const Command& command : commands) {
      SCOPED_TRACE(testing::Message() << format.name << ", " << command.key);
      FreshRun();
      std::int32_t asked = 0;
      std::string shown;
      ScriptedStudent student(platform);
      student
          .When(
              [&] {
                // Noted on the same call that finds the question screen ready, so both values
                // belong to the question that is up when the command key goes in.
                asked = DrillState.currentQuestion;
                shown = QuestionShown();
                return ScreenShows(format.questionScreen) && ScreenShows(shown);
              },
              command.key)
          .When([&] { return ScreenShows(command.shows) && ScreenShows("Please press any key to continue:"); }, " ")
          .StopWhen([&] { return ScreenShows(format.questionScreen); });
      RunUntilKeysRunOut(format.play);

      // The two When steps and the final stop make three. A run that stalls on the way takes
      // fewer, and the checks below would then read the wrong screen.
      EXPECT_EQ(student.StepsTaken(), 3u) << Dump();
      EXPECT_EQ(DrillState.currentQuestion, asked);
      EXPECT_TRUE(ScreenShows(shown)) << Dump();
      EXPECT_EQ(DrillState.totalAnswered, 0);
    }
  }
}

TEST_F(CurrentQuestionTest, TheHintScreenShowsTheHintAtRow14) {
  DrillState.currentLevel = 2;
  DrillState.currentQuestion = 3;
  // With no key queued, the run stops at the pause and the hint screen stays up to be read.
  RunUntilKeysRunOut(ShowHintScreen);
  for (int row = 1; row <= 13; ++row) EXPECT_EQ(Row(row), "") << row;
  EXPECT_EQ(Row(14), "hint: Fixture eas hint 3.");
  EXPECT_EQ(Row(15), "");
  EXPECT_EQ(Row(16), "");
  EXPECT_EQ(Row(17), "Please press any key to continue:");

  // With a key waiting, the second call gets through the pause and returns, so the cursor it
  // leaves behind can be checked.
  platform.QueueKey('k');
  ShowHintScreen();
  EXPECT_EQ(TheScreen().CursorColumn(), 1);
  EXPECT_EQ(TheScreen().CursorRow(), 2);
}

TEST_F(CurrentQuestionTest, AfterAnAnswerTheHintStandsAtColumn11OfRow10) {
  DrillState.currentLevel = 2;
  DrillState.currentQuestion = 1;
  // Gives row 1 some text, so that finding it empty afterwards proves the screen was cleared.
  WriteText("an earlier screen");
  ShowHintAfterAnswer();
  EXPECT_EQ(Row(1), "");
  EXPECT_EQ(Row(10), std::string(10, ' ') + "Fixture eas hint 1.");
}

}  // namespace
