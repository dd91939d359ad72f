/*
 * Checks that the pause prompt appears at the cursor, waits for one key, then leaves its row blank
 * and the cursor at the top left.
 */
#include "console/pause_prompt.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "scripted_console.h"

namespace {

using PausePromptTest = ScriptedConsoleTest;

TEST_F(PausePromptTest, TakesAnExtendedKeyWhole) {
  MoveCursor(10, 12);
  platform.QueueExtendedKey(72);
  platform.QueueKeys("x");
  PausePrompt();
  EXPECT_EQ(Row(12), "");  // cleared
  EXPECT_EQ(TheScreen().CursorRow(), 1);
  EXPECT_EQ(TheScreen().CursorColumn(), 1);
  // Had the prompt left the second code of the extended key behind, it would come back here
  // instead of 'x'.
  EXPECT_EQ(ReadKey(), 'x');
}

TEST_F(PausePromptTest, WritesAtTheCursorAndWaits) {
  MoveCursor(19, 17);
  EXPECT_THROW(PausePrompt(), ScriptExhausted);  // still waiting for its key
  EXPECT_EQ(Row(17), std::string(18, ' ') + "Please press any key to continue:");
  // The text is 33 characters long: from column 19 it ends in column 51.
  EXPECT_EQ(TheScreen().CursorColumn(), 19 + 33);
}

}  // namespace
