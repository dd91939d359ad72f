/*
 * Tests the multiple choice drill by queuing keys, running it until the keys run out or it
 * returns, and then reading the screen rows and DrillState. AnswerOrder turns a position on the
 * screen into a stored answer number, and stored answer 1 is the right one. The order is drawn
 * during the run, so the tests work out what to expect from it afterwards.
 */
#include <functional>
#include <vector>

#include "drill_test_bank.h"
#include "formats/multiple_choice.h"

namespace {

class MultipleChoiceTest : public DrillTest {
 protected:
  // Positions and answer numbers count from 1, the answer array from 0: if AnswerOrder[2] is 3,
  // position 2 shows answers[2]. The level index is fixed at 1, so this fits only a run that
  // stayed on level 1.
  static std::string Shown(int position) {
    return QuestionBank.records[1][static_cast<std::size_t>(DrillState.currentQuestion - 1)]
        .answers[static_cast<std::size_t>(AnswerOrder[position] - 1)];
  }
  static std::string CurrentQuestionText() {
    return Question(DrillState.currentLevel, DrillState.currentQuestion).questionText;
  }
};

TEST_F(MultipleChoiceTest, ShowsTheQuestionAndItsAnswersInTheShuffledOrder) {
  RunUntilKeysRunOut(MultipleChoiceDrill);
  EXPECT_EQ(DrillState.currentLevel, 1);
  EXPECT_EQ(Row(1), "[H:hint S:Score Q:quit #:Game]   Question:");
  EXPECT_EQ(Row(2), "");
  EXPECT_EQ(Row(3), CurrentQuestionText());
  EXPECT_EQ(Row(4), "");
  EXPECT_EQ(Row(5), "Please enter choice 1, 2 or 3");
  EXPECT_EQ(Row(6), "");
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(Row(6 + p), std::to_string(p) + ": " + Shown(p));
}

TEST_F(MultipleChoiceTest, ADigitIsRightWhenItsPositionShowsStoredAnswerOne) {
  int rightAnswers = 0;
  int wrongAnswers = 0;
  for (char digit : {'1', '2', '3'}) {
    // A digit may be right in one shuffle and wrong in the next. The 18 runs together have to
    // produce both verdicts, which the two totals check at the end.
    for (int run = 0; run < 6; ++run) {
      SCOPED_TRACE(std::string("digit ") + digit + " run " + std::to_string(run));
      SetUp();
      platform.QueueKey(static_cast<std::uint8_t>(digit));
      RunUntilKeysRunOut(MultipleChoiceDrill);  // stops in the judge's review

      const bool right = AnswerOrder[digit - '0'] == 1;
      (right ? rightAnswers : wrongAnswers) += 1;
      EXPECT_EQ(DrillState.totalCorrect, right ? 1 : 0);
      EXPECT_EQ(DrillState.totalAnswered, 1);
      EXPECT_EQ(AnswerOrder[CorrectDigit()], 1);
      EXPECT_EQ(Row(10), std::string(10, ' ') + Question(1, DrillState.currentQuestion).hint);
      EXPECT_EQ(Row(11), right ? "Very Nice job. You got it right!" : "You missed this question.");
    }
  }
  EXPECT_GT(rightAnswers, 0);
  EXPECT_GT(wrongAnswers, 0);
}

TEST_F(MultipleChoiceTest, ExtendedKeysActByTheirSecondCodeAndOtherKeysRedraw) {
  struct Case {
    const char* name;
    std::function<void(ScriptedPlatform&)> press;
    int row;
    std::string shows;
  };
  // Both helpers capture their argument by value, because the function they return is called after
  // they have ended.
  const auto typed = [](const char* text) { return [text](ScriptedPlatform& k) { k.QueueKeys(text); }; };
  const auto extended = [](std::uint8_t scan) { return [scan](ScriptedPlatform& k) { k.QueueExtendedKey(scan); }; };
  const std::vector<Case> cases = {
      // An extended key's second code is read as a key of its own (H, S).
      {"up arrow", extended(72), 14, "hint: hint 1."},
      {"Delete", extended(83), 8, "Your current percentage score is: 0"},
      {"other keys", typed("x4590\r "), 5, "Please enter choice 1, 2 or 3"},
      {"left arrow", extended(75), 5, "Please enter choice 1, 2 or 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.press(platform);
    RunUntilKeysRunOut(MultipleChoiceDrill);
    EXPECT_EQ(Row(c.row).substr(0, c.shows.size()), c.shows);
    EXPECT_EQ(DrillState.totalAnswered, 0);
  }
}

// The second code of Page Down is "Q".
TEST_F(MultipleChoiceTest, PageDownEndsTheRun) {
  platform.QueueExtendedKey(81);
  // These two keys answer the pauses on the way out, and the empty queue below shows that both
  // were needed.
  platform.QueueExtendedKey(72);
  platform.QueueExtendedKey(72);
  EXPECT_EQ(RunToProgramEnd(MultipleChoiceDrill).exitCode, 0);
  EXPECT_EQ(platform.KeysLeft(), 0u);
  EXPECT_EQ(Dump().find("Secret Word"), std::string::npos);
}

TEST_F(MultipleChoiceTest, HashReturnsAndTheDrillGoesOnWhereItWas) {
  platform.QueueKey('1');
  platform.QueueExtendedKey(75);  // ends the review
  platform.QueueKey('#');
  MultipleChoiceDrill();
  EXPECT_EQ(DrillState.totalAnswered, 1);
  const int level = DrillState.currentLevel;

  // The second call gets nothing but a #, so the count must stay at 1 and the level must be the
  // one the first call left.
  platform.QueueKey('#');
  MultipleChoiceDrill();
  EXPECT_EQ(DrillState.totalAnswered, 1);
  EXPECT_EQ(DrillState.currentLevel, level);
}

}  // namespace
