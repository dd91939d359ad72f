// How each code page 437 byte looks on a terminal, from one table: its
// glyph in Unicode, a plain ASCII stand-in for terminals without UTF-8,
// and its name, for telling a student in words of a character the
// terminal cannot show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The glyph the byte shows on the DOS screen; 0 and 255 look blank, so
// both come out as a space.
char32_t Cp437Glyph(std::uint8_t code);

// The nearest printable ASCII character to the glyph.
char Cp437AsciiGlyph(std::uint8_t code);

// A short English name ("Greek tau", "superscript two"); a printable ASCII
// code is named by itself, and the blank-looking 0 and 255 are "blank".
std::string Cp437GlyphName(std::uint8_t code);

// The byte whose glyph is this character, for typed text; none when code
// page 437 has no such glyph. Blank is never matched (a space is typed as
// itself).
std::optional<std::uint8_t> Cp437ByteForGlyph(char32_t glyph);
