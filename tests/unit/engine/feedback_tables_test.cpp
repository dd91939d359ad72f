#include "engine/feedback_tables.h"

#include <gtest/gtest.h>

namespace {

TEST(FeedbackTablesTest, EverySlotOfEveryLevelHoldsAMessageThatFitsOneLine) {
  FeedbackTable praise, consolation;
  FillFeedbackTables(praise, consolation);
  std::size_t longestConsolation = 0;
  for (int level = 1; level <= 4; ++level) {
    for (int slot = 1; slot <= 8; ++slot) {
      EXPECT_FALSE(praise[level][slot].empty()) << level << "/" << slot;
      EXPECT_FALSE(consolation[level][slot].empty()) << level << "/" << slot;
      // A praise line carries 23 less-than signs after its message.
      EXPECT_LE(praise[level][slot].size() + 23, 80u) << praise[level][slot];
      longestConsolation = std::max(longestConsolation, consolation[level][slot].size());
    }
  }
  EXPECT_EQ(longestConsolation, 68u);
}

TEST(FeedbackTablesTest, MessagesStandAtTheirLevelAndSlot) {
  FeedbackTable praise, consolation;
  FillFeedbackTables(praise, consolation);
  EXPECT_EQ(praise[1][1], "Neatly done");
  EXPECT_EQ(praise[3][8], "Go treat yourself to a Varnoli high voltage doughnut");
  EXPECT_EQ(praise[4][8], "This one`s worth a Varnoli jelly doughnut treat!");
  EXPECT_EQ(consolation[1][1], "If you don`t make mistakes, you`re not pushing yourself");
  EXPECT_EQ(consolation[2][8], "Remember this program FORCES you to miss a few questions");
  EXPECT_EQ(consolation[4][4], "This question was designed to be very challenging: apparently it was");
  EXPECT_EQ(consolation[4][8], "This question was meant to challenge you (and it did)");
}

}  // namespace
