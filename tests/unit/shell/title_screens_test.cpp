/*
 * Checks where the text of the fixed screens lands, by reading rows and cells back from the
 * scripted screen. Rows and columns count from 1, and the closing cursor row is checked too, since
 * what is written next starts there.
 */
#include "shell/title_screens.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "engine/release_screen.h"
#include "scripted_console.h"

namespace {

using TitleScreensTest = ScriptedConsoleTest;

TEST_F(TitleScreensTest, TitleScreenStartsClearedInStartupColoursAndEndsOnRow24) {
  // Stray text and colours are left behind first, so the checks fail unless ShowTitleScreen clears
  // the screen and goes back to the default attribute.
  SetTextColour(4);
  SetBackgroundColour(2);
  WriteText("left over");
  ShowTitleScreen();
  EXPECT_EQ(Row(1), "    *         ***       Zezurev Izararovovur          ***          *");
  EXPECT_EQ(Row(3), std::string(29, ' ') + "1/24/92 Friday release");
  EXPECT_EQ(Row(5), "      It`s important to know this Zezurev Izararovovur exercise has");
  EXPECT_EQ(Row(7), "                        VARIABLE DIFFICULTY");
  EXPECT_EQ(Row(11), "                            CHALLENGING");
  EXPECT_EQ(Row(13), "    anyone, by increasing in difficulty to whatever level of experience the");
  EXPECT_EQ(Row(16), "                          NOT FRUSTRATE");
  EXPECT_EQ(Row(18), "    a person by becoming MORE DIFFICULT than their current experience level.");
  EXPECT_EQ(Row(20), "    Thus if you should stumble into some very hard looking questions, don`t");
  EXPECT_EQ(Row(22), "    the system is measuring your experience to set a difficulty level.");
  EXPECT_EQ(Row(23), "");
  EXPECT_EQ(TheScreen().CursorRow(), 24);
  // CellAt takes the column first: (5, 1) is the first star of row 1, and (70, 24) lies on the row
  // where the cursor ends.
  EXPECT_EQ(CellAt(5, 1).attribute, Attribute{});
  EXPECT_EQ(CellAt(70, 24).attribute, Attribute{});
}

TEST_F(TitleScreensTest, StartInstructionsAtTheirRowsAndColumns) {
  ShowStartInstructions();
  const std::vector<std::pair<int, int>> firstColumns = {{2, 9},  {4, 6},   {5, 8},   {7, 3},  {9, 24},
                                                         {11, 17}, {13, 7}, {14, 12}, {16, 26}, {18, 12},
                                                         {20, 10}};
  for (auto [row, column] : firstColumns) {
    const std::string text = Row(row);
    // The search counts from 0, so 1 is added: row 2 starts with eight blanks, which gives index 8
    // and column 9. An empty row comes out as column 0 and fails.
    EXPECT_EQ(static_cast<int>(text.find_first_not_of(' ')) + 1, column) << row << ": " << text;
  }
  EXPECT_EQ(Row(2), "        Please start with choice: M (for Multiple choice)");
  EXPECT_EQ(Row(5), "       excessively difficult and confusing (e.g. my wife)");
  EXPECT_EQ(Row(16), "                         #");
  EXPECT_EQ(Row(20), "         Good Luck! and have fun. May you learn lots!");
  EXPECT_EQ(TheScreen().CursorRow(), 22);
}

TEST_F(TitleScreensTest, NoLineOfTheThreeScreensReachesColumn80) {
  for (auto show : {ShowTitleScreen, ShowReleaseScreen, ShowStartInstructions}) {
    // Without this, rows left by the screen before would be measured with the next one.
    ClearScreen();
    show();
    // A line that reached column 80 would fill its row and wrap onto the next.
    for (int row = 1; row <= 25; ++row) EXPECT_LT(Row(row).size(), 80u) << row << ":\n" << Dump();
  }
}

}  // namespace
