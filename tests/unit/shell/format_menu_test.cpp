/*
 * Runs ShowFormatMenu on a scripted console: keys are queued first, the menu reads them until one
 * is a choice, and the tests then look at the letter returned, the rows left on the screen and the
 * keys not yet read. Queuing has to come before the call, because the menu takes its input from
 * that queue.
 */
#include "shell/format_menu.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "scripted_console.h"

namespace {

using FormatMenuTest = ScriptedConsoleTest;

TEST_F(FormatMenuTest, MenuScrollsByOneAndEndsOnItsPromptLine) {
  platform.QueueKeys("m");
  EXPECT_EQ(ShowFormatMenu(), 'M');
  // The menu's first line has scrolled off; every other line is one row higher.
  EXPECT_EQ(Row(1), "         *                                           *");
  EXPECT_EQ(Row(2), "         *                Zezurev Izararovovur               *");
  EXPECT_EQ(Row(4), "         *********************************************");
  EXPECT_EQ(Row(6), "           An autoadjust-difficulty educational game");
  // Only the two ends of this row are compared; the subject between them is left open.
  EXPECT_EQ(Row(8).rfind("  subject:  ->> ", 0), 0u);
  EXPECT_EQ(Row(8).substr(Row(8).size() - 4), " <<-");
  EXPECT_EQ(Row(9), "            self-adjusting-difficulty educational game");
  EXPECT_EQ(Row(13), "Which of the following drill formats do you prefer:");
  EXPECT_EQ(Row(15), "S: Set SPEED for game difficulty");
  EXPECT_EQ(Row(20), "R: RaceCar: Steer into the correct answer - don`t crash");
  EXPECT_EQ(Row(21), "H: Hide a SECRET WORD");
  EXPECT_EQ(Row(23), "#: use this key [Shift-3] to change games");
  EXPECT_EQ(Row(24), "");
  EXPECT_EQ(Row(25), "Please enter your choice: (S, C, M, A, B, R or H)");
  // The prompt has 49 characters, so the cursor stands right behind it, counting columns from 1.
  EXPECT_EQ(TheScreen().CursorColumn(), 50);
}

TEST_F(FormatMenuTest, AcceptsTheEightLettersInEitherCaseAndRedrawsForAnythingElse) {
  struct Case {
    std::string keys;
    char choice;
  };
  // U is accepted although the prompt does not list it. In the last case seven keys are refused
  // before M ends the menu.
  for (const Case& c : {Case{"s", 'S'}, Case{"C", 'C'}, Case{"m", 'M'}, Case{"a", 'A'}, Case{"B", 'B'},
                        Case{"r", 'R'}, Case{"u", 'U'}, Case{"h", 'H'}, Case{"#123xq\rM", 'M'}}) {
    platform.QueueKeys(c.keys);
    EXPECT_EQ(ShowFormatMenu(), c.choice) << c.keys;
    // An empty queue shows that refused keys were consumed too, and keeps leftovers out of the
    // next case.
    EXPECT_EQ(platform.KeysLeft(), 0u) << c.keys;
  }
}

TEST_F(FormatMenuTest, AnExtendedKeysSecondCodeIsReadAsALetter) {
  struct Case {
    std::uint8_t scanCode;
    char choice;
  };
  // Each scan code is also the ASCII code of its letter: 72, the up arrow, is H, and 77, the right
  // arrow, is M.
  for (const Case& c : {Case{72, 'H'}, Case{77, 'M'}, Case{82, 'R'}, Case{83, 'S'}}) {
    platform.QueueExtendedKey(c.scanCode);
    EXPECT_EQ(ShowFormatMenu(), c.choice) << int{c.scanCode};
  }
  // Left and down only redraw, twice each; the menu then waits for the next key.
  platform.QueueExtendedKey(75);
  // Read as letters, 75 is K and 80 is P, and neither is a choice.
  platform.QueueExtendedKey(80);
  platform.QueueKeys("b");
  EXPECT_EQ(ShowFormatMenu(), 'B');
}

}  // namespace
