#include "screen_changes.h"

std::uint8_t ScreenChanges::Next() {
  return at_ < script_.size() ? static_cast<std::uint8_t>(script_[at_++]) : 0;
}

bool ScreenChanges::NextFrame(Screen& screen) {
  if (at_ >= script_.size()) return false;
  const int changes = 1 + Next() % 4;
  for (int i = 0; i < changes; ++i) Change(screen);
  return true;
}

void ScreenChanges::Change(Screen& screen) {
  switch (Next() % 13) {
    case 0:
    case 1:
    case 2:
    case 3: {
      const int column = 1 + Next() % Screen::Columns;
      const int row = 1 + Next() % Screen::Rows;
      screen.MoveCursor(column, row);
      for (int length = 1 + Next() % 24; length > 0; --length) screen.Write(Next());
      break;
    }
    case 4:
      screen.SetTextColour(Next() % 32);
      break;
    case 5:
      screen.SetBackgroundColour(Next() % 8);
      break;
    case 6:
      screen.Clear();
      break;
    case 7:
      // A line end on the bottom row, as the race track scrolls.
      screen.MoveCursor(1, Screen::Rows);
      screen.Write("\r\n");
      break;
    case 8:
      screen.MoveCursor(1, 1 + Next() % Screen::Rows);
      screen.DeleteLine();
      break;
    case 9:
      screen.Write(7);
      break;
    case 10:
      // Writing the bottom-right cell scrolls the model at once.
      screen.MoveCursor(Screen::Columns, Screen::Rows);
      screen.Write(Next());
      break;
    case 11:
      screen.MoveCursor(1 + Next() % Screen::Columns, 1 + Next() % Screen::Rows);
      break;
    case 12:
      // Back to the start-up colours, the terminal's own.
      screen.Reset();
      break;
  }
}
