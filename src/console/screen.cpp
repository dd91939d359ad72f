/*
 * Keeps a grid of cells, a cursor and the current colours, and changes them as codes are written.
 * Callers count rows and columns from 1, the array from 0. Bells and scrolls are only counted
 * here, until a backend takes the counts.
 */
#include "console/screen.h"

Screen::Screen() { Reset(); }

void Screen::Reset() {
  current_ = Attribute{};
  Clear();
}

Cell Screen::Blank() const { return Cell{' ', current_}; }

void Screen::Clear() {
  for (auto& row : cells_) row.fill(Blank());
  cursorColumn_ = 1;
  cursorRow_ = 1;
}

void Screen::MoveCursor(int column, int row) {
  if (column < 1 || column > Columns || row < 1 || row > Rows) return;
  cursorColumn_ = column;
  cursorRow_ = row;
}

void Screen::ScrollUp() {
  for (int r = 0; r + 1 < Rows; ++r) cells_[r] = cells_[r + 1];
  cells_[Rows - 1].fill(Blank());
  ++pendingScrolls_;
}

void Screen::LineFeed() {
  if (cursorRow_ == Rows) {
    ScrollUp();
  } else {
    ++cursorRow_;
  }
}

void Screen::Write(std::uint8_t code) {
  switch (code) {
    case 7:
      ++pendingBells_;
      return;
    case 8:
      if (cursorColumn_ > 1) --cursorColumn_;
      return;
    case 10:
      LineFeed();
      return;
    case 13:
      cursorColumn_ = 1;
      return;
    default:
      break;
  }
  cells_[cursorRow_ - 1][cursorColumn_ - 1] = Cell{code, current_};
  if (cursorColumn_ < Columns) {
    ++cursorColumn_;
  } else {
    // A glyph in column 80 wraps at once, so one written at the end of row 25 scrolls the screen.
    cursorColumn_ = 1;
    LineFeed();
  }
}

void Screen::Write(const std::string& text) {
  for (char c : text) Write(static_cast<std::uint8_t>(c));
}

void Screen::SetTextColour(int colour) {
  current_.text = static_cast<std::uint8_t>(colour & 15);
  current_.blink = colour > 15;
}

void Screen::SetBackgroundColour(int colour) {
  // The second modulo brings negative numbers into 0..7: -1 stays -1, then becomes 7.
  current_.background = static_cast<std::uint8_t>(((colour % 8) + 8) % 8);
}

void Screen::DeleteLine() {
  if (cursorRow_ == 1) {
    ScrollUp();
    return;
  }
  // Rows above the cursor stay, so this is not counted as a scroll.
  for (int r = cursorRow_ - 1; r + 1 < Rows; ++r) cells_[r] = cells_[r + 1];
  cells_[Rows - 1].fill(Blank());
}

int Screen::TakeBells() {
  const int bells = pendingBells_;
  pendingBells_ = 0;
  return bells;
}

int Screen::TakeScrolls() {
  const int scrolls = pendingScrolls_;
  pendingScrolls_ = 0;
  return scrolls;
}

std::string Screen::RowText(int row) const {
  std::string text;
  for (const Cell& cell : cells_[row - 1]) text.push_back(static_cast<char>(cell.code));
  // On a blank row the search gives npos, and npos + 1 is 0, so the whole text goes.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}
