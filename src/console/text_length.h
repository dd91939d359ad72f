// The longest working text: a line typed, a line read from a data file, a
// decoded text. What goes beyond it is cut without a message.
#pragma once

#include <cstddef>

constexpr std::size_t MaxTextLength = 248;

// The widest line the program writes: text in the 80th column would carry
// the cursor to the next row, and the line end after it would leave a
// blank row (or break a word where the terminal is narrower).
constexpr std::size_t LineWidth = 79;
