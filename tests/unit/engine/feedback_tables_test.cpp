#include "engine/feedback_tables.h"

#include <gtest/gtest.h>

namespace {

// The messages fit their lines by a check at compile time; here every slot
// of every level is filled from them.
TEST(FeedbackTablesTest, EverySlotOfEveryLevelHoldsAMessage) {
  FeedbackTable praise, consolation;
  FillFeedbackTables(praise, consolation);
  for (std::size_t level = 1; level <= LevelCount; ++level) {
    for (std::size_t slot = 1; slot <= FeedbackSlots; ++slot) {
      EXPECT_FALSE(praise[level][slot].empty()) << level << "/" << slot;
      EXPECT_FALSE(consolation[level][slot].empty()) << level << "/" << slot;
    }
    EXPECT_NE(praise[level][1], praise[level][FeedbackSlots]) << level;
  }
}

}  // namespace
