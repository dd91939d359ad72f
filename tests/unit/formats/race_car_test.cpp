/*
 * Races the car under a hook that runs at the key polls, where a test can copy Race, rewrite the
 * car's row on the screen, or throw ScriptExhausted to end the run. What stands in row 5 decides
 * whether the car crashes, so a cleared row keeps the race going and a planted character brings
 * about a chosen crash. The start key is queued before the game is called, and the hook is removed
 * after the run because it refers to local variables.
 */
#include "formats/race_car.h"

#include <string>
#include <vector>

#include "bank/decode_line.h"
#include "bank/question_bank.h"
#include "engine/drill_state.h"
#include "formats/game_state.h"
#include "game_test.h"
#include "screen_reading.h"
#include "scripted_console.h"
#include "scripted_student.h"

namespace {
constexpr std::uint8_t Car = 178;

// Puts a character in the car's row, as if it had risen there from the track.
void PlaceOnCarRow(int column, std::uint8_t code) {
  TheScreen().MoveCursor(column, 5);
  TheScreen().Write(code);
}

// A road with nothing on it: the car meets no track character.
void ClearCarRow() {
  TheScreen().MoveCursor(1, 5);
  TheScreen().Write(std::string(80, ' '));
}

class RaceCarTest : public GameTest {
 protected:
  // Races on a clear road for the given number of steps, recording the
  // race as each step's poll finds it.
  std::vector<RaceValues> RaceOnAClearRoad(const std::string& startKeys, int steps) {
    std::vector<RaceValues> seen;
    platform.QueueKeys(startKeys);
    WatchLikeAStudent(platform, [&] {
      // Tested before recording, so exactly the requested number of entries is kept: with 4 steps,
      // the fifth poll ends the run after the fourth step has finished.
      if (static_cast<int>(seen.size()) == steps) throw ScriptExhausted{};
      seen.push_back(Race);
      ClearCarRow();
    });
    RunUntilKeysRunOut(RaceCarGame);
    // The hook holds references to seen and steps, which are gone once this method returns.
    platform.WatchKeyChecks(nullptr);
    return seen;
  }
};

TEST_F(RaceCarTest, StepDelayGrowsByOnePercentUntil800) {
  struct Case {
    double speed;
    int firstWait;
    std::size_t stepsTo800;
  };
  // At speed 0.0 the first wait is 401, and 70 steps of one percent multiply it by about 2.007,
  // which takes it just past 800; after 69 steps it is still near 797.
  for (const Case c : {Case{0.5, 26, 345}, Case{0.0, 401, 70}}) {
    SCOPED_TRACE(testing::Message() << "GameSpeed " << c.speed);
    FreshRun();
    GameSpeed = c.speed;
    // The 20 extra steps give waits beyond the limit, needed to show that the delay has stopped
    // growing.
    RaceOnAClearRoad(" ", static_cast<int>(c.stepsTo800) + 20);

    const std::vector<int>& waits = platform.Waits();
    ASSERT_GT(waits.size(), c.stepsTo800 + 10);
    EXPECT_EQ(waits[0], c.firstWait);
    for (std::size_t i = 1; i < c.stepsTo800; ++i) {
      // Equal neighbours are allowed because waits are whole numbers: one percent of 26 is too
      // little to change the next one.
      ASSERT_GE(waits[i], waits[i - 1]);
      ASSERT_LT(waits[i], 800) << "step " << i + 1;
    }
    EXPECT_GE(waits[c.stepsTo800], 800);
    EXPECT_LT(waits[c.stepsTo800], 810);
    for (std::size_t i = c.stepsTo800; i < waits.size(); ++i) ASSERT_EQ(waits[i], waits[c.stepsTo800]);
  }
}

TEST_F(RaceCarTest, ObstacleRateGrowsByFivePercentFor80Steps) {
  const std::vector<RaceValues> steps = RaceOnAClearRoad(" ", 100);
  ASSERT_EQ(steps.size(), 100u);
  EXPECT_DOUBLE_EQ(steps[0].obstacleRate, 1.0 / 60);
  // From 1/60, 79 increases give about 0.787 and the 80th about 0.826. The rate keeps that first
  // value above 0.8 and is not cut back to 0.8 itself.
  for (std::size_t i = 1; i <= 80; ++i) EXPECT_DOUBLE_EQ(steps[i].obstacleRate, steps[i - 1].obstacleRate * 1.05);
  EXPECT_LT(steps[79].obstacleRate, 0.8);
  EXPECT_NEAR(steps[80].obstacleRate, 0.826, 0.0005);
  for (std::size_t i = 81; i < steps.size(); ++i) EXPECT_EQ(steps[i].obstacleRate, steps[80].obstacleRate);
}

TEST_F(RaceCarTest, SteeringKeyKeepsTheCarMovingUntilAnotherKey) {
  struct Case {
    std::string name;
    std::string keys;  // the start key and any key that waits when the race begins
    std::vector<int> columns;  // at the polls of steps 1 to 4
  };
  // A start key that steers moves the car by the second poll. In the last case step 1 reads the
  // arrow's 0, step 2 reads its K and moves the car to 39, and step 3 reads the blank, so the
  // fourth poll still finds 39.
  for (const Case& c : {Case{"blank", " ", {40, 40, 40, 40}}, Case{"K", "K", {40, 39, 38, 37}},
                        Case{"k", "k", {40, 39, 38, 37}}, Case{"M", "M", {40, 41, 42, 43}},
                        Case{"m", "m", {40, 41, 42, 43}}, Case{"left arrow", ExtendedKey(75), {40, 39, 38, 37}},
                        Case{"right arrow", ExtendedKey(77), {40, 41, 42, 43}},
                        Case{"k during the race is not upper-cased", " k", {40, 40, 40, 40}},
                        Case{"a key stops the car", " " + ExtendedKey(75) + " ", {40, 40, 39, 39}}}) {
    SCOPED_TRACE(c.name);
    FreshRun();
    std::vector<int> columns;
    for (const RaceValues& step : RaceOnAClearRoad(c.keys, 4)) columns.push_back(step.carColumn);
    EXPECT_EQ(columns, c.columns);
  }
}

TEST_F(RaceCarTest, OneLeftArrowSteersTheCarToColumn1AndKeepsItThere) {
  // The car is at column 39 when i is 2 and reaches column 1 when i is 40, so 60 steps leave 19
  // more polls at the edge.
  const std::vector<RaceValues> steps = RaceOnAClearRoad(" " + ExtendedKey(75), 60);
  ASSERT_EQ(steps.size(), 60u);
  // The 0 of the arrow is read in step 1, its "K" in step 2.
  for (std::size_t i = 2; i < steps.size(); ++i) EXPECT_EQ(steps[i].carColumn, std::max(1, 41 - static_cast<int>(i)));
  // The key is still in force at the edge, so it is the column limit that holds the car there, not
  // a cleared steering key.
  EXPECT_EQ(steps.back().steeringKey, 'K');
  // The last car image has scrolled up to row 4, its trail of dots above it.
  EXPECT_EQ(TheScreen().At(1, 4).code, Car);
  EXPECT_EQ(TheScreen().At(1, 3).code, '.');
  EXPECT_EQ(TheScreen().At(1, 2).code, '.');
}

TEST_F(RaceCarTest, WhatTheCarHitsDecidesTheAnswer) {
  struct Case {
    std::string name;
    // A function rather than a value, because the right digit is known only after the game has
    // shuffled the answers. It is called at the first poll of the race.
    std::uint8_t (*code)();
    int messageColumn;
    std::string message;
    int missedColumn;  // 0: no second line
    int carColumn, carRow;  // where the car is drawn after the message
    bool correct;
  };
  const auto right = [] { return static_cast<std::uint8_t>('0' + CorrectDigit()); };
  // Picks the next digit in the circle 1, 2, 3: a right digit of 1 gives 2, 2 gives 3, and 3 gives
  // 1. The result is thus a real choice but never the right one.
  const auto wrong = [] { return static_cast<std::uint8_t>('0' + CorrectDigit() % 3 + 1); };
  for (const Case& c : {Case{"right digit", right, 30, "*** RIGHT ANSWER ***", 0, 50, 5, true},
                        Case{"wrong digit", wrong, 30, ">>> WRONG ANSWER <<<", 0, 1, 6, false},
                        Case{"letter", [] { return std::uint8_t{'X'}; }, 38, "BOOM!", 33, 47, 6, false},
                        Case{"code 0", [] { return std::uint8_t{0}; }, 38, "BOOM!", 33, 47, 6, false},
                        Case{"code 255", [] { return std::uint8_t{255}; }, 38, "BOOM!", 33, 47, 6, false}}) {
    SCOPED_TRACE(c.name);
    FreshRun();
    platform.QueueKey(' ');
    int checks = 0;
    std::string message, missed;
    std::uint8_t carCell = 0, trail = 0;
    WatchLikeAStudent(platform, [&] {
      ++checks;
      // The first poll comes before the car has moved, and the blank start key leaves it at column
      // 40, so the character is planted there.
      if (checks == 1) {
        PlaceOnCarRow(40, c.code());
      } else if (checks == 2) {
        // The race is over; its last screen is still there.
        EXPECT_TRUE(Race.crashed);
        // Copied now and compared after the run, because the answer screen that follows replaces
        // this one.
        message = Cells(c.messageColumn, 5, static_cast<int>(c.message.size()));
        if (c.missedColumn != 0) missed = Cells(c.missedColumn, 6, 14);
        carCell = TheScreen().At(c.carColumn, c.carRow).code;
        trail = TheScreen().At(40, 4).code;
      } else if (ScreenShows("(Press A to see question AGAIN)")) {
        // Stops only when the answer has been judged and its screen is complete, so the counts and
        // the hint in row 10 can be checked.
        throw ScriptExhausted{};
      }
    });
    RunUntilKeysRunOut(RaceCarGame);
    platform.WatchKeyChecks(nullptr);

    EXPECT_EQ(message, c.message);
    EXPECT_EQ(missed, c.missedColumn != 0 ? "  YOU MISSED  " : "");
    EXPECT_EQ(carCell, Car);
    EXPECT_EQ(trail, '.');
    EXPECT_TRUE(Contains(platform.Waits(), 1000));
    EXPECT_EQ(Contains(platform.Waits(), 500), c.correct) << "the explosion is for the right digit only";
    EXPECT_EQ(TheScreen().RowText(10).substr(0, 17), std::string(10, ' ') + "Fixture");
    EXPECT_EQ(DrillState.totalAnswered, 1);
    EXPECT_EQ(DrillState.totalCorrect, c.correct ? 1 : 0);
  }
}

TEST_F(RaceCarTest, QuestionScreenListsTheAnswersToRemember) {
  // Leaving at the start prompt keeps the race from starting, so the question screen is still
  // there to be read.
  platform.QueueKey('#');
  RaceCarGame();

  // The prompt is found by its text because its row depends on the length of the question. The
  // other rows are counted from it.
  const int begin = RowStartingWith("Press any key to begin.  (Use the arrow keys to steer)");
  ASSERT_GT(begin, 0);
  EXPECT_EQ(TheScreen().RowText(begin - 2), "    right and left arrow keys to steer.");
  EXPECT_EQ(TheScreen().RowText(begin - 7), "The following are your three choices.  Please remember");
  const QuestionRecord& record = Question(DrillState.currentLevel, DrillState.currentQuestion);
  for (int k = 1; k <= 3; ++k) {
    // Choices stand on every second row: 3, 5 and 7 rows below the prompt for k of 1, 2 and 3.
    EXPECT_EQ(TheScreen().RowText(begin + 1 + 2 * k),
              std::to_string(k) + ": " + DecodeLine(StoredAnswer(record, AnswerOrder[k])));
  }
  // A question of more than one line scrolls the first rows away.
  const int question = RowStartingWith("Here is your current Question:");
  ASSERT_GT(question, 0);
  EXPECT_EQ(TheScreen().RowText(question - 2), "#: to change the game format: MultCh, Sub, Bomber, RaceCar");
}

}  // namespace
