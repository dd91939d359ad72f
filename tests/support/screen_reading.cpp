/*
 * Reads the shared screen model, counting rows and columns from 1, so that 0 is free to mean no
 * row.
 */
#include "screen_reading.h"

#include "console/console.h"
#include "console/screen.h"

std::string Cells(int column, int row, int count) {
  std::string text;
  // Five cells from column 78 give three: 78, 79 and 80.
  for (int c = column; c < column + count && c <= Screen::Columns; ++c) {
    text.push_back(static_cast<char>(TheScreen().At(c, row).code));
  }
  return text;
}

int RowShowing(const std::string& text) {
  for (int row = 1; row <= Screen::Rows; ++row) {
    if (TheScreen().RowText(row).find(text) != std::string::npos) return row;
  }
  return 0;
}

int RowStartingWith(const std::string& text) {
  for (int row = 1; row <= Screen::Rows; ++row) {
    // Searching backwards from position 0 can match only there.
    if (TheScreen().RowText(row).rfind(text, 0) == 0) return row;
  }
  return 0;
}

bool ScreenShows(const std::string& text) { return RowShowing(text) != 0; }
