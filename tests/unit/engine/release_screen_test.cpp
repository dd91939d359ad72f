/*
 * Sets colours 14 on 1, clears the screen and checks that the release screen writes its fixed
 * lines in those colours.
 */
#include "engine/release_screen.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "scripted_console.h"

namespace {

using ReleaseScreenTest = ScriptedConsoleTest;

TEST_F(ReleaseScreenTest, UsesTheCurrentColours) {
  SetTextColour(14);
  SetBackgroundColour(1);
  ClearScreen();
  ShowReleaseScreen();
  EXPECT_EQ(Row(2), std::string(21, ' ') + "BRIXO Drill: Zoredad Ada");
  EXPECT_EQ(Row(4), std::string(27, ' ') + "1/24/92 Friday release");
  EXPECT_EQ(Row(6), " DIFFICULTY is ADJUSTED to CHALLENGE WITHOUT FRUSTRATING the user. Beginners");
  EXPECT_EQ(Row(7), " see easier material, but feedback will challenge experts appropriately");
  EXPECT_EQ(CellAt(3, 6).attribute, (Attribute{14, 1, false}));
  // The text ends on row 7, and the cursor is left at the start of what may follow.
  EXPECT_EQ(TheScreen().CursorRow(), 8);
}

}  // namespace
