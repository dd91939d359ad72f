/*
 * Checks a model of an 80 by 25 text screen, its columns and rows counted from 1. Writing puts
 * codes into cells at the cursor in the current colours and moves the cursor on, wrapping after
 * column 80 and scrolling at row 25. Scrolls and bells are counted until a Take call reads the
 * count and sets it back to 0. The tests act on a new Screen, then read back its cells, row texts,
 * cursor, colours or counts.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenTest, WritingWrapsAfterColumn80) {
  Screen screen;
  screen.MoveCursor(79, 3);
  // The 'a' and 'b' fill columns 79 and 80, 'c' goes on to column 1 of row 4, and the cursor ends
  // after it in column 2.
  screen.Write("abc");
  EXPECT_EQ(screen.At(79, 3).code, 'a');
  EXPECT_EQ(screen.At(80, 3).code, 'b');
  EXPECT_EQ(screen.At(1, 4).code, 'c');
  EXPECT_EQ(screen.CursorColumn(), 2);
  EXPECT_EQ(screen.CursorRow(), 4);
}

TEST(ScreenTest, LineEndOnBottomRowScrollsEverythingUp) {
  Screen screen;
  screen.Write("top");
  screen.MoveCursor(1, 25);
  // The carriage return sets column 1; the line feed cannot go below row 25, so the rows move up
  // instead and the cursor stays on it.
  screen.Write("bottom\r\n");
  EXPECT_EQ(screen.RowText(1), "");  // "top" scrolled off
  EXPECT_EQ(screen.RowText(24), "bottom");
  EXPECT_EQ(screen.RowText(25), "");
  EXPECT_EQ(screen.CursorRow(), 25);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST(ScreenTest, WritingTheBottomRightCellScrolls) {
  Screen screen;
  screen.Write("first");
  screen.MoveCursor(80, 25);
  // The wrap comes with the character itself, not with the next one: the X is already on row 24
  // when Write returns.
  screen.Write("X");
  EXPECT_EQ(screen.RowText(24), std::string(79, ' ') + "X");
  EXPECT_EQ(screen.RowText(1), "");
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.CursorRow(), 25);
}

// The backend sends these as the terminal's own scroll; anything else that
// moves rows (delete-line lower down, a line feed above row 25) is no scroll.
TEST(ScreenTest, CountsWholeScreenScrollsUntilTaken) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, as the lambdas capture nothing.
    void (*act)(Screen&);
    int scrolls;
  };
  const Case cases[] = {
      {"line end on row 25", [](Screen& s) { s.MoveCursor(1, 25); s.Write("\r\n"); }, 1},
      {"two line ends on row 25", [](Screen& s) { s.MoveCursor(1, 25); s.Write("\n\n"); }, 2},
      {"writing the last cell", [](Screen& s) { s.MoveCursor(80, 25); s.Write("X"); }, 1},
      {"delete-line on row 1", [](Screen& s) { s.MoveCursor(5, 1); s.DeleteLine(); }, 1},
      {"delete-line on row 2", [](Screen& s) { s.MoveCursor(5, 2); s.DeleteLine(); }, 0},
      {"line feed on row 24", [](Screen& s) { s.MoveCursor(1, 24); s.Write("\n"); }, 0},
      {"wrap at the end of row 24", [](Screen& s) { s.MoveCursor(80, 24); s.Write("X"); }, 0},
  };
  for (const Case& c : cases) {
    Screen screen;
    c.act(screen);
    EXPECT_EQ(screen.TakeScrolls(), c.scrolls) << c.what;
    // The first call must have set the count back, or the next frame would scroll again for rows
    // already moved.
    EXPECT_EQ(screen.TakeScrolls(), 0) << c.what;
  }
}

TEST(ScreenTest, ControlCodesActAndEveryOtherCodeIsAGlyph) {
  Screen screen;
  screen.MoveCursor(5, 2);
  screen.Write(7);
  EXPECT_EQ(screen.TakeBells(), 1);
  EXPECT_EQ(screen.TakeBells(), 0);
  EXPECT_EQ(screen.CursorColumn(), 5);

  screen.Write(8);
  EXPECT_EQ(screen.CursorColumn(), 4);
  screen.MoveCursor(1, 2);
  screen.Write(8);  // never past column 1
  EXPECT_EQ(screen.CursorColumn(), 1);

  screen.MoveCursor(7, 2);
  screen.Write(10);  // line feed keeps the column
  EXPECT_EQ(screen.CursorColumn(), 7);
  EXPECT_EQ(screen.CursorRow(), 3);
  screen.Write(13);
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.CursorRow(), 3);

  // Tab, form feed and escape (9, 12, 27) are glyphs here too: they take one cell and move the
  // cursor one column.
  for (int code : {0, 9, 12, 26, 27, 127, 255}) {
    screen.MoveCursor(10, 10);
    screen.Write(static_cast<std::uint8_t>(code));
    EXPECT_EQ(screen.At(10, 10).code, code) << code;
    EXPECT_EQ(screen.CursorColumn(), 11) << code;
  }
}

TEST(ScreenTest, CursorPositionOffTheScreenIsIgnored) {
  Screen screen;
  screen.MoveCursor(10, 5);
  // A position with either part out of range is dropped whole, not clamped: {81, 5} leaves the
  // cursor in column 10 rather than moving it to 80.
  for (auto [column, row] : {std::pair{0, 5}, {81, 5}, {10, 0}, {10, 26}, {-3, -3}}) {
    screen.MoveCursor(column, row);
    EXPECT_EQ(screen.CursorColumn(), 10);
    EXPECT_EQ(screen.CursorRow(), 5);
  }
  screen.MoveCursor(80, 25);
  EXPECT_EQ(screen.CursorColumn(), 80);
}

TEST(ScreenTest, DeleteLineMovesTheRowsBelowUpAndBlanksTheBottomInCurrentColours) {
  Screen screen;
  for (int row = 1; row <= 25; ++row) {
    screen.MoveCursor(1, row);
    screen.Write("row" + std::to_string(row));
  }
  screen.MoveCursor(4, 10);
  screen.SetBackgroundColour(2);
  // Row 10 goes, rows 11 to 25 move up one, and the new row 25 takes background 2. The cursor
  // keeps its place, column 4 included.
  screen.DeleteLine();
  EXPECT_EQ(screen.RowText(9), "row9");
  EXPECT_EQ(screen.RowText(10), "row11");
  EXPECT_EQ(screen.RowText(24), "row25");
  EXPECT_EQ(screen.RowText(25), "");
  EXPECT_EQ(screen.At(1, 25).attribute.background, 2);
  EXPECT_EQ(screen.CursorColumn(), 4);
  EXPECT_EQ(screen.CursorRow(), 10);
}

TEST(ScreenTest, ColourRules) {
  Screen screen;
  EXPECT_EQ(screen.CurrentAttribute().text, Attribute::StartupColour);
  EXPECT_EQ(screen.CurrentAttribute().background, Attribute::StartupColour);

  struct Case {
    int text, background;
    Attribute shown;
  };
  // Text colours from 16 on blink and show as the colour less 16, so 30 is 14 blinking; background
  // 9 shows as 9 - 8 = 1, and 15 as 7.
  for (const Case& c : {Case{9, 0, {9, 0, false}}, Case{15, 7, {15, 7, false}},
                        Case{16, 7, {0, 7, true}},   // F0: blinking black on light grey
                        Case{30, 9, {14, 1, true}},  // background shown modulo 8
                        Case{3, 15, {3, 7, false}}}) {
    screen.SetTextColour(c.text);
    screen.SetBackgroundColour(c.background);
    screen.Write('x');
    EXPECT_EQ(screen.CurrentAttribute(), c.shown) << c.text << "/" << c.background;
  }
  screen.SetBackgroundColour(4);
  screen.Clear();  // clears in the current background
  EXPECT_EQ(screen.At(40, 20).attribute.background, 4);
  EXPECT_EQ(screen.CursorRow(), 1);
  // Reset restores both the cells and the colours for later writes, where Clear used the
  // background set just before it.
  screen.Reset();  // back to the start-up colours
  EXPECT_EQ(screen.At(40, 20).attribute, Attribute{});
  EXPECT_EQ(screen.CurrentAttribute(), Attribute{});
}

TEST(ScreenTest, CellsReadBackWhatWasWritten) {
  Screen screen;
  screen.SetTextColour(12);
  screen.MoveCursor(33, 7);
  screen.Write(219);
  EXPECT_EQ(screen.At(33, 7).code, 219);
  EXPECT_EQ(screen.At(33, 7).attribute.text, 12);
  // A write changes one cell; the next one, where the cursor now stands, stays blank.
  EXPECT_EQ(screen.At(34, 7).code, ' ');
}

}  // namespace
