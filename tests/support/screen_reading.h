// Reading the screen model back, for tests of what a student sees.
#pragma once

#include <string>

// The codes of count cells from (column, row) on, blanks included; cut at column 80.
std::string Cells(int column, int row, int count);
// The first row (1..25) whose text holds the text, or starts with it; 0 when none does.
int RowShowing(const std::string& text);
int RowStartingWith(const std::string& text);
// Some row holds the text.
bool ScreenShows(const std::string& text);
