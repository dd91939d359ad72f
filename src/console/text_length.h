// The longest working text: a line typed, a line read from a data file, a
// decoded text. What goes beyond it is cut without a message.
#pragma once

#include <cstddef>

constexpr std::size_t MaxTextLength = 248;
