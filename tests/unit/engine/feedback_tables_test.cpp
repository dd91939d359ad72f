#include "engine/feedback_tables.h"

#include <gtest/gtest.h>

namespace {

TEST(FeedbackTablesTest, EverySlotOfEveryLevelHoldsAMessageThatFitsOneLine) {
  FeedbackTable praise, consolation;
  FillFeedbackTables(praise, consolation);
  // A line of 80 would wrap before its line end and leave an empty row.
  for (int level = 1; level <= 4; ++level) {
    for (int slot = 1; slot <= 8; ++slot) {
      EXPECT_FALSE(praise[level][slot].empty()) << level << "/" << slot;
      EXPECT_FALSE(consolation[level][slot].empty()) << level << "/" << slot;
      // A praise line carries 23 less-than signs after its message.
      EXPECT_LT(praise[level][slot].size() + 23, 80u) << praise[level][slot];
      EXPECT_LT(consolation[level][slot].size(), 80u) << consolation[level][slot];
    }
  }
}

}  // namespace
