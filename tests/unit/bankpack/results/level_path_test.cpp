// A student's path through the levels as a row of digits of bounded width.
#include <string>

#include <gtest/gtest.h>

#include "bankpack/results/level_path.h"

namespace {

LevelPath PathOf(const std::string& levels) {
  LevelPath path;
  for (char level : levels) path.Add(level - '0');
  return path;
}

TEST(LevelPathTest, WhileTheAnswersFitADigitIsAnAnswer) {
  EXPECT_EQ(PathOf("").Digits(), "");
  const std::string full = "1223443212344321223443212344321223443212";
  ASSERT_EQ(full.size(), LevelPath::Width);
  EXPECT_EQ(PathOf(full).Digits(), full);
  EXPECT_EQ(PathOf(full).AnswersPerDigit(), 1u);
}

TEST(LevelPathTest, BeyondTheWidthADigitShowsTheHighestLevelOfItsRunOfAnswers) {
  // One answer more than fits: the digits pair up, each the higher of its two.
  std::string levels(LevelPath::Width, '1');
  levels[3] = '4';
  levels += "2";
  LevelPath path = PathOf(levels);
  EXPECT_EQ(path.AnswersPerDigit(), 2u);
  EXPECT_EQ(path.Digits(), "14" + std::string(LevelPath::Width / 2 - 2, '1') + "2");

  // A thousand answers climbing from level 1 to 4, a quarter at each: a
  // digit that holds the first answer of a level shows that level.
  path = LevelPath();
  for (int k = 0; k < 1000; ++k) path.Add(1 + k / 250);
  EXPECT_EQ(path.AnswersPerDigit(), 32u);
  EXPECT_EQ(path.Digits(), "11111112222222233333333444444444");
  EXPECT_LE(path.Digits().size(), LevelPath::Width);
}

}  // namespace
