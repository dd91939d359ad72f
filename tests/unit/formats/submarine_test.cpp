/*
 * Plays SubmarineGame through a hook on its key checks, which watches the column where the
 * submarine dives and fires when the hull reaches a chosen row. Most hooks are small state
 * machines: a phase or flag notes what was already done, because one screen can be seen by many
 * key checks. They do nothing while a key is still queued and end the run with ScriptExhausted.
 * The waits, the screen and the Submarine and DrillState values are then compared with fixed
 * figures, and the two last tests call the drawing functions without a game.
 */
#include "formats/submarine.h"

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
constexpr int StepsPerDive = 21;  // hull rows 5 to 25
// The two blink waits, the random wait and the steps.
constexpr std::size_t WaitsPerDive = 3 + StepsPerDive;
constexpr std::uint8_t HullNose = 17;
// Both texts are padded to 19 characters, the width read from the row, so a match also proves that
// the cells after the words are blank.
const std::string Dud = "DUD... try again   ";
const std::string Missed = "<missed>           ";

bool HullAt(int row) { return TheScreen().At(70, row).code == HullNose; }

// Finds the screen position that shows stored answer 1, the right one. It returns 0 if no position
// does, which RowOfPosition would turn into row 6, not an answer row.
int CorrectPosition() {
  for (int p = 1; p <= 3; ++p) {
    if (AnswerOrder[p] == 1) return p;
  }
  return 0;
}
// Positions 1, 2 and 3 lie on rows 10, 14 and 18, so row 12 is free of answers.
int RowOfPosition(int position) { return 4 * position + 6; }
int CorrectRow() { return RowOfPosition(CorrectPosition()); }
// Takes the next position, going round from 3 to 1: with the right answer on row 18 this is row
// 10.
int WrongRow() { return RowOfPosition(CorrectPosition() % 3 + 1); }

using SubmarineTest = GameTest;

TEST_F(SubmarineTest, DivesSlowDownFromTheSpeedSetting) {
  struct Case {
    double speed;
    int averageDelay;
    std::vector<int> diveDelays;
  };
  // At speed 0.5 each delay is one and a half times the one before, cut to a whole number: 43, 64,
  // 96, 144, and then it stays at 158. At 0.75 the cut shows in 13, 19, 28. At 0.0 the delay does
  // not grow, and at 1.0 it is 0 from the start.
  for (const Case& c : {Case{0.0, 701, {233, 233, 233}}, Case{0.5, 88, {43, 64, 96, 144, 158, 158}},
                        Case{0.75, 11, {4, 6, 9, 13, 19, 28, 42}}, Case{1.0, 1, {0, 0, 0}}}) {
    SCOPED_TRACE(testing::Message() << "GameSpeed " << c.speed);
    FreshRun();
    GameSpeed = c.speed;
    const std::size_t waits = c.diveDelays.size() * WaitsPerDive;
    ScriptedStudent student(platform);
    // Stops at the key check where the last wanted dive has just made its final wait: six dives
    // are 6 * 24 = 144 waits.
    student.StopWhen([&] { return platform.Waits().size() == waits; });
    RunUntilKeysRunOut(SubmarineGame);

    EXPECT_EQ(Submarine.averageDelay, c.averageDelay);
    ASSERT_EQ(platform.Waits().size(), waits);
    for (std::size_t dive = 0; dive < c.diveDelays.size(); ++dive) {
      // Each dive owns 24 waits in a row. The first three are the blinks and the random wait, so
      // step 0 is at index 3.
      const int* w = &platform.Waits()[dive * WaitsPerDive];
      SCOPED_TRACE(testing::Message() << "dive " << dive + 1);
      EXPECT_EQ(w[0], 200);
      EXPECT_EQ(w[1], 200);
      EXPECT_LT(w[2], 100);
      for (int step = 0; step < StepsPerDive; ++step) ASSERT_EQ(w[3 + step], c.diveDelays[dive]);
    }
  }
}

TEST_F(SubmarineTest, ScreenSeaAndSubmarineAtTheStartOfADive) {
  std::string answers[4];
  bool sawFirstDive = false;
  WatchLikeAStudent(platform, [&] {
    // The question screen is checked at the first key check only, before later drawing can change
    // those rows.
    if (!sawFirstDive) {
      sawFirstDive = true;
      EXPECT_EQ(TheScreen().RowText(1),
                "Press a key to fire torpedo    [S:score H:Hint Q:Quit #:Game]    Question:");
      const QuestionRecord& record = Question(DrillState.currentLevel, DrillState.currentQuestion);
      for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(TheScreen().RowText(RowOfPosition(p)), DecodeLine(StoredAnswer(record, AnswerOrder[p])));
      }
    }
    // Dive 2 has begun and its first step is drawn.
    if (platform.Waits().size() == WaitsPerDive + 4) throw ScriptExhausted{};
  });
  RunUntilKeysRunOut(SubmarineGame);
  platform.WatchKeyChecks(nullptr);

  // The hull on row 5 is covered at once by the sea; the tower shows on row 4.
  std::string sea;
  // One is taken off because seaPhase has already moved on since the line was drawn. With seaPhase
  // 1 the line was drawn at phase 0, and column 1 gives 1, an odd number, so a "/".
  for (int column = 1; column <= 80; ++column) sea += (column + Submarine.seaPhase - 1) % 2 != 0 ? '/' : '\\';
  EXPECT_EQ(TheScreen().RowText(5), sea);
  EXPECT_EQ(Cells(70, 4, 6), Submarine.towerSprite);
  EXPECT_EQ(Cells(70, 3, 6), std::string(6, ' '));  // "DIVE" blinked off
  // The last dive's hull (row 25) and tower (row 24) are gone.
  EXPECT_EQ(Cells(70, 24, 6), std::string(6, ' '));
  EXPECT_EQ(Cells(70, 25, 7), std::string(7, ' '));
}

TEST_F(SubmarineTest, ReflexSpeedPullsTheNextQuestionsSpeedTowardsIt) {
  GameSpeed = 0.5;
  std::vector<std::string> reflexLines;
  std::vector<std::string> averageLines;
  std::vector<int> averageDelays;
  bool reported = false;
  bool firedAtRow10 = false;
  WatchLikeAStudent(platform, [&] {
    if (platform.KeysLeft() > 0) return;
    // The report stays on the screen for several key checks, so the flag lets it be collected
    // once, and the next question's heading arms it again.
    if (ScreenShows("Press a key to fire torpedo")) reported = false;
    if (!reported && ScreenShows("Your reflex speed was: ")) {
      reported = true;
      for (int row = 1; row <= 25; ++row) {
        const std::string text = TheScreen().RowText(row);
        if (text.rfind("Your reflex speed was: ", 0) == 0) reflexLines.push_back(text);
        if (text.rfind("Weighted average speed: ", 0) == 0) averageLines.push_back(text);
      }
      // The average is still the old one while the report is shown; the new one appears with the
      // next question. That is why the first entry is 88 although the line beside it is already
      // based on 65.
      averageDelays.push_back(Submarine.averageDelay);
      if (reflexLines.size() == 4) throw ScriptExhausted{};
      platform.QueueKey(' ');  // past the judge's offer to show the question again
      firedAtRow10 = false;
      return;
    }
    // The first answer-row torpedo of each question starts from row 10 or 14 in the first dive.
    const int correct = CorrectRow();
    if (correct != 18 && HullAt(correct)) platform.QueueKey('F');
    // With the right answer on row 18, one torpedo is first wasted from row 10. The flag keeps
    // further checks on that row from firing again and lets the shot from row 18 follow.
    if (correct == 18 && !firedAtRow10 && HullAt(10)) {
      platform.QueueKey('F');
      firedAtRow10 = true;
    } else if (correct == 18 && firedAtRow10 && HullAt(18)) {
      platform.QueueKey('F');
    }
  });
  RunUntilKeysRunOut(SubmarineGame);
  platform.WatchKeyChecks(nullptr);

  EXPECT_EQ(reflexLines, (std::vector<std::string>{"Your reflex speed was: 23 (1000 maximum possible)",
                                                   "Your reflex speed was: 32 (1000 maximum possible)",
                                                   "Your reflex speed was: 41 (1000 maximum possible)",
                                                   "Your reflex speed was: 55 (1000 maximum possible)"}));
  EXPECT_EQ(averageLines, (std::vector<std::string>{"Weighted average speed: 15", "Weighted average speed: 20",
                                                    "Weighted average speed: 27", "Weighted average speed: 37"}));
  // Each average is the mean of the last one and the reflex delay, cut to a whole number: (88 +
  // 43) / 2 = 65, then (65 + 31) / 2 = 48 and (48 + 24) / 2 = 36. The speeds are 1000 divided by
  // the delays, as in 1000 / 43 = 23 and 1000 / 65 = 15.
  EXPECT_EQ(averageDelays, (std::vector<int>{88, 65, 48, 36}));
}

TEST_F(SubmarineTest, TorpedoOutcomeDependsOnTheRowAndOnlyTheFirstAnswerRowCounts) {
  struct Case {
    const char* name;
    int (*firstRow)();
    std::string firstKeys;
    std::string shownAfterFirst;  // empty: the first torpedo hits the correct answer
    bool firstAttemptAfter;
    int judgedCorrect;
  };
  // A shot from a row without an answer leaves the first attempt open, so the later hit counts as
  // correct. A dud uses it up, and the same later hit ends the question with no point.
  for (const Case& c : {Case{"correct row", CorrectRow, "F", "", false, 1},
                        Case{"wrong answer row", WrongRow, "F", Dud, false, 0},
                        Case{"row without an answer", [] { return 12; }, "F", Missed, true, 1},
                        // Its first code fires; the second ("H") is dropped when the run ends.
                        Case{"arrow key on row 12", [] { return 12; }, ExtendedKey(72), Missed, true, 1}}) {
    SCOPED_TRACE(c.name);
    FreshRun();
    int firstRow = 0;
    std::string shown;
    std::string restOfRow;
    bool firstAttempt = true;
    int phase = 0;
    WatchLikeAStudent(platform, [&] {
      if (platform.KeysLeft() > 0) return;
      if (ScreenShows("Your reflex speed was: ")) throw ScriptExhausted{};
      // Phase 0 fires the case's torpedo, phase 1 waits for its text to appear, and phase 2 fires
      // at the right answer so that the question ends. When the first shot is already right, no
      // text appears and phase 1 lasts until the reflex report.
      if (phase == 0 && HullAt(c.firstRow())) {
        firstRow = c.firstRow();
        platform.QueueKeys(c.firstKeys);
        phase = 1;
      } else if (phase == 1 && (Cells(1, firstRow, 19) == Dud || Cells(1, firstRow, 19) == Missed)) {
        shown = Cells(1, firstRow, 19);
        restOfRow = Cells(20, firstRow, 59);
        // Taken now, while the question is still open, because the second torpedo comes before the
        // checks after the run.
        firstAttempt = Submarine.firstAttempt;
        phase = 2;
      } else if (phase == 2 && HullAt(CorrectRow())) {
        platform.QueueKey('F');
        phase = 3;
      }
    });
    RunUntilKeysRunOut(SubmarineGame);
    platform.WatchKeyChecks(nullptr);

    EXPECT_EQ(shown, c.shownAfterFirst);
    if (!shown.empty()) {
      // The torpedo's trailing blank has wiped its tail all the way.
      EXPECT_EQ(restOfRow, std::string(59, ' '));
      EXPECT_EQ(firstAttempt, c.firstAttemptAfter);
    }
    EXPECT_TRUE(Contains(platform.Waits(), 500)) << "the explosion ends the question";
    EXPECT_EQ(DrillState.totalAnswered, 1);
    EXPECT_EQ(DrillState.totalCorrect, c.judgedCorrect);
    EXPECT_EQ(TheScreen().RowText(10).substr(0, 17), std::string(10, ' ') + "Fixture");
  }
}

TEST_F(SubmarineTest, HintAndScoreAfterADudRedrawTheQuestionAndKeepTheMiss) {
  struct Case {
    char key;
    int row;
    std::string shown;
  };
  for (const Case& c : {Case{'H', 14, "hint: "}, Case{'s', 11, "Please press any key to continue:"}}) {
    SCOPED_TRACE(testing::Message() << "key " << c.key);
    FreshRun();
    std::int32_t question = 0;
    std::string questionRow;
    int dudRow = 0;
    int phase = 0;
    WatchLikeAStudent(platform, [&] {
      if (platform.KeysLeft() > 0) return;
      if (ScreenShows("Your reflex speed was: ")) throw ScriptExhausted{};
      if (phase == 0 && HullAt(WrongRow())) {
        question = DrillState.currentQuestion;
        questionRow = TheScreen().RowText(2);
        dudRow = WrongRow();
        platform.QueueKey('F');
        phase = 1;
      } else if (phase == 1 && Cells(1, dudRow, 19) == Dud) {
        // Not yet: a key waiting right after the dud is dropped.
        phase = 2;
      } else if (phase == 2) {
        platform.QueueKey(static_cast<std::uint8_t>(c.key));
        phase = 3;
      } else if (phase == 3 && TheScreen().RowText(c.row).rfind(c.shown, 0) == 0) {
        platform.QueueKey(' ');
        phase = 4;
      } else if (phase == 4 && HullAt(CorrectRow())) {
        // Help after a dud must bring back the same question, not draw a new one; the row of its
        // text is compared as well as its number.
        EXPECT_EQ(DrillState.currentQuestion, question);
        EXPECT_EQ(TheScreen().RowText(2), questionRow);
        platform.QueueKey('F');
        phase = 5;
      }
    });
    RunUntilKeysRunOut(SubmarineGame);
    platform.WatchKeyChecks(nullptr);

    EXPECT_EQ(phase, 5);
    EXPECT_EQ(DrillState.totalAnswered, 1);
    // The last torpedo hit the right answer, yet no point is given, because the dud before the
    // redraw still counts as the first attempt.
    EXPECT_EQ(DrillState.totalCorrect, 0);
  }
}

TEST_F(SubmarineTest, ReflexReportDividesByTheDelaysAndShowsTheMaximumForZero) {
  struct Case {
    std::int16_t reflex, average;
    std::string reflexSpeed, averageSpeed;
  };
  // The second figure is 1000 divided by the mean of both delays: 2 and 6 give 4, hence 250. For 0
  // and 3 the mean is cut to 1, giving 1000. A reflex delay or mean of 0 cannot be divided by and
  // shows the maximum.
  for (const Case& c : {Case{43, 88, "23", "15"}, Case{1, 1, "1000", "1000"}, Case{2, 6, "500", "250"},
                        Case{0, 0, "1000", "1000"}, Case{0, 3, "1000", "1000"}}) {
    Submarine.reflexDelay = c.reflex;
    Submarine.averageDelay = c.average;
    ClearScreen();
    ShowReflexSpeed();
    EXPECT_EQ(TheScreen().RowText(1), "");
    EXPECT_EQ(TheScreen().RowText(2), "Your reflex speed was: " + c.reflexSpeed + " (1000 maximum possible)");
    EXPECT_EQ(TheScreen().RowText(3), "Weighted average speed: " + c.averageSpeed);
    EXPECT_EQ(TheScreen().CursorRow(), 4);
  }
}

TEST_F(SubmarineTest, EachSeaLineFlipsThePattern) {
  // 32767 is the largest value a 16-bit phase can hold, so the second line shows that the pattern
  // still flips when the phase cannot simply count up. Column 1 plus 32767 is even, which gives
  // the backslash.
  for (std::int16_t phase : {std::int16_t{0}, std::int16_t{32767}}) {
    Submarine.seaPhase = phase;
    DrawSeaLine();
    const std::string first = TheScreen().RowText(5);
    DrawSeaLine();
    const std::string second = TheScreen().RowText(5);
    ASSERT_EQ(first.size(), 80u);
    ASSERT_EQ(second.size(), 80u);
    for (std::size_t i = 0; i < 80; ++i) {
      EXPECT_NE(first[i], second[i]) << "column " << i + 1;
      if (i > 0) {
        EXPECT_NE(first[i], first[i - 1]);
      }
    }
    EXPECT_EQ(first[0], phase == 0 ? '/' : '\\');
  }
}
}  // namespace
