#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "drill_test_bank.h"
#include "engine/selection.h"

namespace {

class SelectionTest : public DrillTest {};

struct SelectionCase {
  const char* name;
  int count;
  std::vector<int> right;
  std::vector<int> wrong;
  std::map<int, double> expected;  // question -> probability
};

TEST_F(SelectionTest, DrawsOpenQuestionsWithTheirProbabilities) {
  const std::vector<SelectionCase> cases = {
      // k runs over the ten questions not answered right, so the walk wraps
      // round the three open ones and favours the first.
      {"seven missed of ten", 10, {}, {1, 3, 4, 6, 7, 8, 10}, {{2, 0.4}, {5, 0.3}, {9, 0.3}}},
      {"all open", 4, {}, {}, {{1, 0.25}, {2, 0.25}, {3, 0.25}, {4, 0.25}}},
      {"one open", 5, {1, 2}, {3, 5}, {{4, 1.0}}},
      {"right ones skipped", 6, {2, 4}, {}, {{1, 0.25}, {3, 0.25}, {5, 0.25}, {6, 0.25}}},
  };
  constexpr int draws = 10000;
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    InstallMemoryBank({0, c.count, 1, 1, 1});
    for (int n : c.right) Question(1, n).answeredRight = true;
    for (int n : c.wrong) Question(1, n).answeredWrong = true;
    DrillState.currentLevel = 1;
    DrillState.correctCount[1] = static_cast<std::int32_t>(c.right.size());
    DrillState.missedCount[1] = static_cast<std::int32_t>(c.wrong.size());

    std::map<int, int> seen;
    for (int i = 0; i < draws; ++i) {
      SelectQuestion();
      ++seen[DrillState.currentQuestion];
    }
    for (const auto& [question, times] : seen) {
      EXPECT_TRUE(c.expected.contains(question)) << "question " << question << " is not open";
    }
    // Five standard errors of a proportion near 0.4 over 10000 draws.
    for (const auto& [question, probability] : c.expected) {
      EXPECT_NEAR(static_cast<double>(seen[question]) / draws, probability, 0.025) << "question " << question;
    }
  }
}

TEST_F(SelectionTest, ALevelWithoutOpenQuestionsDoesNotHang) {
  InstallMemoryBank({0, 3, 0, 1, 1});
  for (int n = 1; n <= 3; ++n) Question(1, n).answeredWrong = true;
  DrillState.currentLevel = 1;
  SelectQuestion();
  EXPECT_GE(DrillState.currentQuestion, 1);
  EXPECT_LE(DrillState.currentQuestion, 3);

  DrillState.currentLevel = 2;
  SelectQuestion();
  EXPECT_EQ(DrillState.currentQuestion, 0);
}

// Where the right answer stands must be no guess: over many draws it is at
// each position a third of the time. The two wrong answers are not held to
// that: the draw gives some orders 5 times in 27 and others 4, which moves a
// wrong answer by up to 4 points, and a student cannot tell one wrong answer
// from the other.
TEST_F(SelectionTest, ShuffleShowsTheRightAnswerAtEachPositionAThirdOfTheTimeAndItsDigit) {
  constexpr int draws = 30000;
  constexpr std::array<int, 4> storedOrder{0, 1, 2, 3};
  std::array<int, 4> rightAt{};  // draws with stored answer 1 at position p
  for (int i = 0; i < draws; ++i) {
    ShuffleAnswers();
    std::array<int, 4> sorted = AnswerOrder;
    std::sort(sorted.begin() + 1, sorted.end());
    ASSERT_EQ(sorted, storedOrder) << "an order that is not a permutation of 1, 2, 3 came out";
    ASSERT_EQ(AnswerOrder[CorrectDigit()], 1) << "the correct digit " << CorrectDigit() << " shows another answer";
    for (int p = 1; p <= 3; ++p) rightAt[p] += AnswerOrder[p] == 1 ? 1 : 0;
  }
  // The standard error of a third over 30000 draws is 0.27 points, so 2
  // points is over seven of them, while a bias like the wrong answers' is caught.
  for (int p = 1; p <= 3; ++p) {
    EXPECT_NEAR(static_cast<double>(rightAt[p]) / draws, 1.0 / 3, 0.02) << "position " << p;
  }
}

}  // namespace
