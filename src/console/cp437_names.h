// What each code page 437 glyph is called, for telling a student in words
// of a character the terminal cannot show.
#pragma once

#include <cstdint>
#include <string>

// A short English name ("Greek tau", "superscript two"); a printable ASCII
// code is named by itself, and the blank-looking 0 and 255 are "blank".
std::string Cp437GlyphName(std::uint8_t code);
