/*
 * Checks how a score becomes a whole percentage and what FinishRun leaves on the screen when a run
 * ends. The tests set the shared DrillState, queue keys for the pauses, run FinishRun and read the
 * screen rows back. FinishRun pauses twice, so the number of queued keys decides where it stops:
 * none leaves the average showing, one the release screen, and two reach the program's end.
 */
#include <vector>

#include "drill_test_bank.h"
#include "engine/release_screen.h"
#include "engine/score_reports.h"
#include "screen_reading.h"
#include "settings/secret_words.h"

namespace {

class ScoreReportsTest : public DrillTest {
 protected:
  void SetScore(int right, int answered) {
    // With nothing answered the score is set to 0, since 0.0 / 0 would give NaN; the cast keeps 2
    // / 3 from becoming 0 in integer division.
    DrillState.overallScore = answered == 0 ? 0.0 : static_cast<double>(right) / answered;
  }
  void QueuePauseKeys(int count) {
    for (int i = 0; i < count; ++i) platform.QueueExtendedKey(80);
  }
};

TEST_F(ScoreReportsTest, PercentagesRoundHalvesUp) {
  struct Case {
    int right, answered;
    long long percentage;
  };
  // 1 of 8 is 12.5 and must give 13; 23 of 40 is 57.5 and must give 58.
  const std::vector<Case> cases = {{0, 0, 0}, {2, 3, 67}, {1, 8, 13}, {5, 8, 63}, {3, 3, 100},
                                     // halves that binary fractions hold a hair short
                                     {23, 40, 58}, {29, 200, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.right) + " of " + std::to_string(c.answered));
    SetScore(c.right, c.answered);
    EXPECT_EQ(ScorePercentage(), c.percentage);
    ShowCurrentScore();
    EXPECT_EQ(Row(8), "Your current percentage score is: " + std::to_string(c.percentage));
    EXPECT_EQ(TheScreen().CursorRow(), 9);
  }
}

TEST_F(ScoreReportsTest, FinishRunShowsTheAverageThenTheReleaseScreen) {
  SetScore(5, 8);
  RunUntilKeysRunOut(FinishRun);
  EXPECT_EQ(Row(9), "            Your AVERAGE percentage SCORE was: 63");
  // Reads a fixed 44 cells so that the blank after the full stop is compared too.
  EXPECT_EQ(Cells(1, 10, 44), "                     Thanks for practicing. ");
  for (int row : {1, 11, 12, 13, 14, 15, 16}) EXPECT_EQ(Row(row), "") << row;
  EXPECT_EQ(Row(17), std::string(18, ' ') + "Please press any key to continue:");

  SetUp();
  QueuePauseKeys(1);
  RunUntilKeysRunOut(FinishRun);
  EXPECT_EQ(Row(1), "    " + std::string(ProgramTitle));
  EXPECT_EQ(Row(8), "Please press any key to continue:");

  SetUp();
  QueuePauseKeys(2);
  EXPECT_EQ(RunToProgramEnd(FinishRun).exitCode, 0);
}

TEST_F(ScoreReportsTest, TheWordsAreRevealedOnlyForACompletedVerifiedRun) {
  struct Case {
    const char* name;
    bool allHardestDone;
    bool tampered;
    std::string firstRow, secondRow;
  };
  const std::vector<Case> cases = {
      {"completed", true, false, "Secret Word: OWL", "Open Secret Word:"},
      {"quit", false, false, "", ""},
      {"completed with a changed text", true, true, "The secret words are withheld", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    SecretWord = "OWL";
    OpenSecretWord = "";
    DrillState.allHardestDone = c.allHardestDone;
    if (c.tampered) FeedIntegrityCheck("a line the program never writes");
    QueuePauseKeys(2);
    EXPECT_EQ(RunToProgramEnd(FinishRun).exitCode, 0);
    EXPECT_EQ(Row(1).substr(0, c.firstRow.size()), c.firstRow);
    EXPECT_EQ(Row(2), c.secondRow);
    if (c.tampered) {
      EXPECT_EQ(Row(1), UnverifiedReason());
    }
    // Searches the whole screen, so the word showing up in an unexpected row fails the quit and
    // tampered cases.
    EXPECT_EQ(Dump().find("OWL") != std::string::npos, c.allHardestDone && !c.tampered);
  }
}

}  // namespace
