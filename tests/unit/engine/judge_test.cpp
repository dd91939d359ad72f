/*
 * Checks what judging an answer does to the drill's scores, levels, question flags and screen. A
 * test draws a question with SelectQuestion, passes a digit to JudgeAnswer and then reads
 * DrillState, the bank's records or the screen's rows. Judging ends in a review that waits for a
 * key, so a test either queues one beforehand or lets the keys run out and inspects the screen as
 * it stands at the prompt. The later tests start one answer short of completing level 4 and follow
 * the closing screens to the end of the program.
 */
#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "drill_test_bank.h"
#include "engine/feedback_tables.h"
#include "engine/judge.h"
#include "engine/selection.h"
#include "screen_reading.h"
#include "shell/startup.h"

namespace {

const Attribute Attention{0, 7, true};
// ColourChoice 31, the start value: white on black.
const Attribute StudentColours{15, 0, false};

class JudgeTest : public DrillTest {
 protected:
  // Draws a question at the current level, answers it and takes the review's
  // "any other key"; returns the level the answer was asked at.
  int Answer(bool right) {
    SelectQuestion();
    // Read before judging, because JudgeAnswer may move the drill to another level.
    const int askedAt = DrillState.currentLevel;
    platform.QueueKey('x');
    JudgeAnswer(right ? RightDigit() : WrongDigit());
    return askedAt;
  }

  // Counts by walking the level's records, which gives a figure independent of the running
  // counters in DrillState that the tests hold against it.
  static int FlagCount(int level, bool QuestionRecord::*flag) {
    const auto& records = QuestionBank.records[static_cast<std::size_t>(level)];
    return static_cast<int>(std::count_if(records.begin(), records.end(),
                                          [flag](const QuestionRecord& r) { return r.*flag; }));
  }

  // One of a level's messages in `table`.
  static bool IsAnyOf(const std::string& text, const FeedbackTable& table, int level) {
    const auto& messages = table[static_cast<std::size_t>(level - 1)];
    return std::find(messages.begin(), messages.end(), text) != messages.end();
  }
};

TEST_F(JudgeTest, RecentScoresAndLevelsFollowTheAnswers) {
  struct Row {
    const char* name;
    std::vector<bool> answers;
    std::vector<double> recentScores;  // for the last answers, as many as given
    std::vector<int> levels;
  };
  // Each answer weighs twice as much as the one before it: wrong then right gives 2/3 = 0.667, a
  // further right 6/7 = 0.857, then 14/15 = 0.933. The levels show a threshold between 0.750,
  // which still moves the drill down after a right answer, and 0.857, which moves it up.
  const std::vector<Row> rows = {
      {"right x4", {1, 1, 1, 1}, {1, 1, 1, 1}, {2, 3, 4, 4}},
      {"wrong, right x4", {0, 1, 1, 1, 1}, {0, 0.667, 0.857, 0.933, 0.968}, {1, 1, 2, 3, 4}},
      {"right, wrong, right x3", {1, 0, 1, 1, 1}, {1, 0.333, 0.714, 0.867, 0.935}, {2, 1, 1, 2, 3}},
      {"right x10, wrong, right x3",
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1},
       {1, 0.500, 0.750, 0.875, 0.938},
       {4, 3, 2, 3, 4}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ResetDrillCounters();
    // Level 4 needs the 20 questions: the longest row answers seven of them right there, and with
    // six the level would be completed and the run would end.
    InstallMemoryBank({0, 6, 6, 6, 20});
    std::vector<double> scores;
    std::vector<int> levels;
    for (bool right : row.answers) {
      Answer(right);
      scores.push_back(DrillState.recentScore);
      levels.push_back(DrillState.currentLevel);
    }
    // Lines the expected scores up with the last answers: 14 answers and 5 scores start at index
    // 9, the tenth answer.
    const std::size_t from = row.answers.size() - row.recentScores.size();
    for (std::size_t i = 0; i < row.recentScores.size(); ++i) {
      // Expected values are rounded to three decimals, which alone can put them off by 0.0005.
      EXPECT_NEAR(scores[from + i], row.recentScores[i], 0.0006) << "answer " << from + i + 1;
    }
    const std::vector<int> lastLevels(levels.end() - static_cast<std::ptrdiff_t>(row.levels.size()), levels.end());
    EXPECT_EQ(lastLevels, row.levels);
  }
}

TEST_F(JudgeTest, AScoreEqualToTheThresholdOrAThresholdAboveOneKeepsTheLevel) {
  DrillState.levelThreshold = 1.0;  // reached by a right first answer, never exceeded
  Answer(true);
  EXPECT_EQ(DrillState.currentLevel, 1);
  DrillState.levelThreshold = 1.1;
  Answer(true);
  EXPECT_EQ(DrillState.currentLevel, 1);
}

TEST_F(JudgeTest, ARightAnswerShowsPraiseInAttentionColoursAndDeletesTheNextLine) {
  Answer(true);  // any question, so the next one has something to follow
  ClearScreen();
  MoveCursor(1, 10);
  const int level = DrillState.currentLevel;
  SelectQuestion();
  // A marker at row 20 makes the deletion visible: one line taken out above it pulls it up to row
  // 19. The cursor then goes back to row 10, where the feedback is to start.
  MoveCursor(1, 20);
  WriteText("below");
  MoveCursor(1, 10);
  // No key is queued, so judging stops at the review's prompt and the screen stays there to be
  // read.
  RunUntilKeysRunOut([] { JudgeAnswer(RightDigit()); });

  EXPECT_EQ(Row(10), "Very Nice job. You got it right!");
  EXPECT_EQ(CellAt(1, 10).attribute, Attention);
  const std::string praise = Row(11);
  const std::string arrows(PraiseArrowCount, '<');
  ASSERT_GT(praise.size(), arrows.size());
  EXPECT_EQ(praise.substr(praise.size() - arrows.size()), arrows);
  EXPECT_TRUE(IsAnyOf(praise.substr(0, praise.size() - arrows.size()), PraiseTable, level)) << praise;
  EXPECT_EQ(CellAt(static_cast<int>(praise.size()), 11).attribute, Attention);
  EXPECT_EQ(Row(19), "below") << "the line under the praise was not deleted";
  EXPECT_EQ(CellAt(1, 25).attribute, StudentColours);
  // One empty line, then the offer of the question again.
  EXPECT_EQ(Row(13), "Press any key to continue (Press A to see question AGAIN):");
  EXPECT_EQ(CellAt(1, 13).attribute, StudentColours);
  EXPECT_EQ(CellAt(27, 13).attribute, Attention);
  EXPECT_EQ(TheScreen().CurrentAttribute(), StudentColours);
}

TEST_F(JudgeTest, AMissShowsAnswerOneAndAConsolationInTheStudentsColours) {
  SelectQuestion();
  const QuestionRecord& record = Question(1, DrillState.currentQuestion);
  // Position is the digit shown and value the stored answer, so digit 3 is right here and index 0
  // is unused. The line "The answer was" must therefore take the first stored text, not the text
  // shown at digit 1.
  AnswerOrder = {0, 2, 3, 1};  // the right answer was shown last
  MoveCursor(1, 20);
  WriteText("below");
  MoveCursor(1, 10);
  RunUntilKeysRunOut([] { JudgeAnswer(WrongDigit()); });

  EXPECT_EQ(Row(10), "You missed this question.");
  EXPECT_EQ(CellAt(1, 10).attribute, Attention);
  const std::string answerLine = "The answer was: " + record.answers[0] + " ";
  EXPECT_EQ(Cells(1, 11, static_cast<int>(answerLine.size())), answerLine);
  EXPECT_EQ(CellAt(static_cast<int>(answerLine.size()), 11).attribute, Attention);
  EXPECT_TRUE(IsAnyOf(Row(12), ConsolationTable, 1)) << Row(12);
  EXPECT_EQ(CellAt(1, 12).attribute, StudentColours);
  EXPECT_EQ(Row(19), "below") << "the line under the answer was not deleted";
  EXPECT_EQ(Row(14), "Press any key to continue (Press A to see question AGAIN):");
  EXPECT_TRUE(record.answeredWrong);
  EXPECT_EQ(DrillState.missedCount[1], 1);
}

// Each answer draws one of its level's eight messages: over many answers
// every slot comes up, and never another level's message or an empty one.
TEST_F(JudgeTest, FeedbackIsDrawnFromEveryMessageOfTheLevelAndNoOther) {
  DrillState.levelThreshold = 2.0;  // the level stays where it is put
  const std::string arrows(PraiseArrowCount, '<');
  for (const int level : {1, 4}) {
    for (const bool right : {true, false}) {
      SCOPED_TRACE(std::to_string(level) + (right ? " praise" : " consolation"));
      const FeedbackTable& table = right ? PraiseTable : ConsolationTable;
      std::set<std::string> drawn;
      // If the eight messages are equally likely, a given one stays undrawn through 200 answers
      // with a chance of (7/8)^200, about 3 in a million million.
      for (int answer = 0; answer < 200; ++answer) {
        ClearScreen();
        // Fresh counters each round keep the 200 right answers at level 4 from adding up to a
        // completed level, which would end the run. The level is set after the reset so that the
        // reset cannot replace it.
        ResetDrillCounters();
        DrillState.currentLevel = level;
        SelectQuestion();
        RunUntilKeysRunOut([right] { JudgeAnswer(right ? RightDigit() : WrongDigit()); });
        // A miss has the line with the right answer between its verdict and its message, so the
        // consolation stands one row lower than the praise.
        const std::string line = right ? Row(2) : Row(3);
        // The min keeps the unsigned length from wrapping when the row is shorter than the arrows;
        // the message is then empty and the check below reports the row.
        const std::string message = right ? line.substr(0, line.size() - std::min(line.size(), arrows.size())) : line;
        ASSERT_TRUE(IsAnyOf(message, table, level)) << line;
        drawn.insert(message);
      }
      EXPECT_EQ(drawn.size(), FeedbackSlots);
    }
  }
}

TEST_F(JudgeTest, RightAnswersToAWholeLevelBringItBack) {
  InstallMemoryBank({0, 3, 1, 1, 1});
  DrillState.levelThreshold = 2.0;  // keeps the drill at level 1
  Answer(false);
  Answer(true);
  Answer(true);
  EXPECT_EQ(FlagCount(1, &QuestionRecord::answeredRight), 2);
  EXPECT_EQ(DrillState.correctCount[1], 2);
  // The miss came back once both other questions had been tried.
  EXPECT_EQ(DrillState.missedCount[1], 0);
  // The returned miss is the one open question left, so this answer makes 3 right of 3, and the
  // whole level opens again with its count and flags cleared.
  Answer(true);
  EXPECT_EQ(DrillState.correctCount[1], 0);
  EXPECT_EQ(FlagCount(1, &QuestionRecord::answeredRight), 0);
  EXPECT_EQ(FlagCount(1, &QuestionRecord::answeredWrong), 0);
}

TEST_F(JudgeTest, TheLastOfTheRemainingMissesBringsTheMissedOnesBack) {
  InstallMemoryBank({0, 10, 1, 1, 1});
  DrillState.levelThreshold = 2.0;
  for (int i = 0; i < 7; ++i) Answer(true);
  Answer(false);
  Answer(false);
  EXPECT_EQ(DrillState.missedCount[1], 2);
  EXPECT_EQ(FlagCount(1, &QuestionRecord::answeredWrong), 2);
  // Seven right and three missed leave none of the ten open. The three misses reopen, while the
  // seven right answers keep their flags and their count.
  Answer(false);
  EXPECT_EQ(DrillState.missedCount[1], 0);
  EXPECT_EQ(FlagCount(1, &QuestionRecord::answeredWrong), 0);
  EXPECT_EQ(FlagCount(1, &QuestionRecord::answeredRight), 7);
  EXPECT_EQ(DrillState.correctCount[1], 7);
}

TEST_F(JudgeTest, CountersFlagsAndLevelsStayConsistentOverALongRun) {
  InstallMemoryBank({0, 5, 3, 7, 6});
  // The fixed seed gives the same sequence of right and wrong answers on each run.
  std::mt19937 answers(20240601);
  std::bernoulli_distribution right(0.7);
  for (int i = 0; i < 3000; ++i) {
    SCOPED_TRACE(i);
    SelectQuestion();
    const int level = DrillState.currentLevel;
    const QuestionRecord& asked = Question(level, DrillState.currentQuestion);
    ASSERT_FALSE(asked.answeredRight || asked.answeredWrong) << "a question that is not open was drawn";
    // Completing level 4 would end the run.
    const bool lastHardest = level == 4 && DrillState.correctCount[4] == QuestionBank.questionCount[4] - 1;
    // The draw comes first in the condition, so the generator advances every round, even when the
    // last hardest question forces a miss.
    const bool correct = right(answers) && !lastHardest;
    platform.QueueKey('x');
    JudgeAnswer(correct ? RightDigit() : WrongDigit());

    EXPECT_LE(std::abs(DrillState.currentLevel - level), 1);
    ASSERT_GE(DrillState.currentLevel, 1);
    ASSERT_LE(DrillState.currentLevel, 4);
    // Exact equality holds as long as the score comes from this same division of the two totals; a
    // score updated step by step could drift in its last bits.
    EXPECT_EQ(DrillState.overallScore,
              static_cast<double>(DrillState.totalCorrect) / DrillState.totalAnswered);
    for (int l = 1; l <= 4; ++l) {
      ASSERT_EQ(DrillState.correctCount[l], FlagCount(l, &QuestionRecord::answeredRight)) << "level " << l;
      ASSERT_EQ(DrillState.missedCount[l], FlagCount(l, &QuestionRecord::answeredWrong)) << "level " << l;
      // Strictly less, because a level whose questions are all right is reopened within the same
      // JudgeAnswer call, so a full count is not seen between answers.
      ASSERT_LT(DrillState.correctCount[l], QuestionBank.questionCount[l]);
      const auto& records = QuestionBank.records[static_cast<std::size_t>(l)];
      ASSERT_TRUE(std::any_of(records.begin(), records.end(),
                              [](const QuestionRecord& r) { return !r.answeredRight && !r.answeredWrong; }))
          << "level " << l << " has no open question";
    }
  }
  EXPECT_EQ(DrillState.totalAnswered, 3000);
  EXPECT_FALSE(DrillState.allHardestDone);
}

TEST_F(JudgeTest, TheReviewShowsTheQuestionAndHintAgainForA) {
  InstallMemoryBank({0, 2, 1, 1, 1});
  AnswerOrder = {0, 2, 3, 1};
  // The arguments are the question and then its level, while the bank's texts name the level
  // first: question 2 of level 1 reads "question 1.2".
  const auto review = [] { OfferQuestionReview(2, 1); };

  platform.QueueKey('a');
  RunUntilKeysRunOut(review);
  EXPECT_EQ(Row(1), "question 1.2");
  EXPECT_EQ(Row(4), "1: wrong 1.2 a");
  EXPECT_EQ(Row(5), "2: wrong 1.2 b");
  EXPECT_EQ(Row(6), "3: right 1.2");
  EXPECT_EQ(Row(7), "Please press any key to continue:");

  // The capital letter works as well. No key waits behind the k, so it ends the pause after the
  // question and the keys run out with the hint on screen.
  platform.QueueKeys("Ak");
  RunUntilKeysRunOut(review);
  EXPECT_EQ(Row(1), "Hint:");
  EXPECT_EQ(Row(4), "hint 1.2");
  EXPECT_EQ(Row(5), "Please press any key to continue:");

  // Every key is waiting at once here, so each pause prompt takes two.
  platform.QueueKeys("akkkk");
  RunUntilKeysRunOut(review);
  EXPECT_EQ(Row(1), "Press any key to continue (Press A to see question AGAIN):") << "the offer comes again";
}

TEST_F(JudgeTest, AnyOtherKeyEndsTheReviewAndAnArrowIsTakenWhole) {
  InstallMemoryBank({0, 2, 1, 1, 1});
  platform.QueueKey('q');
  OfferQuestionReview(1, 1);
  EXPECT_EQ(platform.KeysLeft(), 0u);
  EXPECT_EQ(Row(1), "");

  platform.QueueExtendedKey(30);  // the second code is "A" itself
  platform.QueueKey('z');
  OfferQuestionReview(1, 1);
  EXPECT_EQ(platform.KeysLeft(), 1u) << "the arrow's second code was not dropped";
  // Twenty-five line ends and nothing else mean that every row is blank, so the offer was wiped
  // when the review ended.
  EXPECT_EQ(Dump(), std::string(25, '\n'));
}

}  // namespace

namespace {

// Puts the drill one right answer short of completing level 4, the point where JudgeAnswer goes on
// to the closing screens and the end of the run.
class CompletionTest : public JudgeTest {
 protected:
  // The last open level-4 question, about to be answered right.
  void SetUp() override {
    JudgeTest::SetUp();
    InstallMemoryBank({0, 1, 1, 1, 2});
    DrillState.currentLevel = 4;
    // Flag and count are set together, since judging relies on their agreement. With question 1 of
    // 2 done, the draw can give question 2 alone, and a right answer makes it 2 of 2.
    Question(4, 1).answeredRight = true;
    DrillState.correctCount[4] = 1;
    SelectQuestion();
  }
  static void JudgeItRight() { JudgeAnswer(RightDigit()); }
  // Each pause prompt is answered with an arrow key, which it takes whole.
  void QueuePauseKeys(int count) {
    for (int i = 0; i < count; ++i) platform.QueueExtendedKey(72);
  }
};

TEST_F(CompletionTest, ShowsTheFourScreensOfDesignProjects) {
  struct ScreenCase {
    int row;
    const char* line;
    int promptRow;
  };
  const std::array<ScreenCase, 4> screens = {{
      {1, " Congratulations. You got ALL the hardest ones!", 22},
      {1, " 6. Use the AWK language utility in a Unix operating system", 19},
      {2, " 10. Use the YACC utility on a Unix system to automatically", 18},
      {1, " 12. Examine and discover the instructions included in,  or", 15},
  }};
  // Each round plays the completion again with one more key: none stops at the first screen, three
  // stop at the fourth. SetUp runs anew because the round before has already completed the level.
  for (int shown = 0; shown < 4; ++shown) {
    SCOPED_TRACE(shown + 1);
    SetUp();
    QueuePauseKeys(shown);
    RunUntilKeysRunOut(JudgeItRight);
    const ScreenCase& expected = screens[static_cast<std::size_t>(shown)];
    EXPECT_EQ(Row(expected.row), expected.line);
    EXPECT_EQ(Row(expected.promptRow), "Please press any key to continue:");
    EXPECT_TRUE(DrillState.allHardestDone);
  }
  EXPECT_EQ(Row(6), "     multiprogramming throughput relative advantages of using");
}

// The completing answer makes 2 right of 3, which is 66.7 and shows as 67; a score left from
// before it would show 50. Four keys pass the four project screens and stop at the average.
TEST_F(CompletionTest, TheFinalAverageCountsTheCompletingAnswer) {
  DrillState.totalCorrect = 1;
  DrillState.totalAnswered = 2;
  DrillState.overallScore = 0.5;
  QueuePauseKeys(4);
  RunUntilKeysRunOut(JudgeItRight);
  EXPECT_EQ(Row(9), "            Your AVERAGE percentage SCORE was: 67");
}

TEST_F(CompletionTest, EndsTheRunRevealingTheWords) {
  // Four keys lead to the average, as in the test above; the others carry the run on to its exit.
  QueuePauseKeys(6);
  const ProgramEnd end = RunToProgramEnd(JudgeItRight);
  EXPECT_EQ(end.exitCode, 0);
  EXPECT_EQ(Row(1), "Secret Word: NO SECRET WORD HAS BEEN GIVEN");
  EXPECT_EQ(Row(2), "Open Secret Word: X");
}

}  // namespace
