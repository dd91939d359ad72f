#include <algorithm>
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

TEST_F(SelectionTest, ShuffleGivesTheSixOrdersAtFourOrFiveIn27) {
  const std::map<std::array<int, 4>, double> expected = {
      {{0, 1, 2, 3}, 4.0 / 27}, {{0, 3, 1, 2}, 4.0 / 27}, {{0, 3, 2, 1}, 4.0 / 27},
      {{0, 1, 3, 2}, 5.0 / 27}, {{0, 2, 1, 3}, 5.0 / 27}, {{0, 2, 3, 1}, 5.0 / 27},
  };
  constexpr int draws = 54000;
  std::map<std::array<int, 4>, int> seen;
  for (int i = 0; i < draws; ++i) {
    ShuffleAnswers();
    ++seen[AnswerOrder];
  }
  ASSERT_EQ(seen.size(), 6u) << "an order that is not a permutation of 1, 2, 3 came out";
  // The two probabilities differ by 0.037; five standard errors are 0.008.
  for (const auto& [order, probability] : expected) {
    EXPECT_NEAR(static_cast<double>(seen[order]) / draws, probability, 0.008)
        << order[1] << order[2] << order[3];
  }
}

TEST_F(SelectionTest, CorrectDigitIsWhereStoredAnswerOneStands) {
  const std::vector<std::pair<std::array<int, 4>, int>> cases = {
      {{0, 1, 2, 3}, 1}, {{0, 3, 1, 2}, 2}, {{0, 3, 2, 1}, 3},
      {{0, 1, 3, 2}, 1}, {{0, 2, 1, 3}, 2}, {{0, 2, 3, 1}, 3},
  };
  for (const auto& [order, digit] : cases) {
    AnswerOrder = order;
    SetCorrectDigit();
    EXPECT_EQ(CorrectDigit, digit) << order[1] << order[2] << order[3];
  }
}

}  // namespace
