// The 80 x 25 text screen as the program sees it: every rule of the DOS
// console lives here, so the backends only have to show cells.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// A cell's colours. Text colour 0..15 and background 0..7 are the DOS
// colour numbers; StartupColour stands for the terminal's own default
// colour, which is what the console had when the program started.
struct Attribute {
  static constexpr std::uint8_t StartupColour = 0xFF;
  std::uint8_t text = StartupColour;
  std::uint8_t background = StartupColour;
  bool blink = false;
  bool operator==(const Attribute&) const = default;
};

struct Cell {
  std::uint8_t code = ' ';
  Attribute attribute;
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  static constexpr int Columns = 80;
  static constexpr int Rows = 25;

  Screen();

  // Back to the mode the program started in: start-up colours, cleared, cursor home.
  void Reset();
  // Clears in the current background, cursor to column 1 of row 1.
  void Clear();
  // Positions outside 1..80 x 1..25 are ignored: the cursor stays.
  void MoveCursor(int column, int row);
  int CursorColumn() const { return cursorColumn_; }
  int CursorRow() const { return cursorRow_; }

  // One code at the cursor: 7 rings, 8 backs one column (not past 1),
  // 10 feeds a line, 13 returns; every other code is a glyph. Writing
  // wraps after column 80 and scrolls when it leaves the bottom row.
  void Write(std::uint8_t code);
  void Write(const std::string& text);

  // Text colour 0..15; a larger value blinks in the colour of its low four bits.
  void SetTextColour(int colour);
  // Shown modulo 8.
  void SetBackgroundColour(int colour);
  const Attribute& CurrentAttribute() const { return current_; }

  // Removes the cursor's row; the rows below move up, row 25 is blanked
  // in the current colours. The cursor stays where it is.
  void DeleteLine();

  const Cell& At(int column, int row) const { return cells_[row - 1][column - 1]; }

  // Bells written since the last call; the backend rings them when it shows the screen.
  int TakeBells();
  // Whole-screen scrolls (a line end on row 25, writing past the last cell,
  // delete-line on row 1) since the last call, so the backend can send a
  // scroll as the terminal's own.
  int TakeScrolls();

  // The row's bytes with trailing blanks dropped, for tests and dumps.
  std::string RowText(int row) const;

 private:
  void LineFeed();
  void ScrollUp();
  Cell Blank() const;

  std::array<std::array<Cell, Columns>, Rows> cells_;
  int cursorColumn_ = 1;
  int cursorRow_ = 1;
  Attribute current_;
  int pendingBells_ = 0;
  int pendingScrolls_ = 0;
};
