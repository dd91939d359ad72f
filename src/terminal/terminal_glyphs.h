// How each code page 437 glyph goes out to the terminal in the locale's
// character set: as itself where the set has it (converted with iconv),
// else through the terminal's alternate character set where its
// description lists a character for it, else as a plain ASCII stand-in.
#pragma once

#include <array>
#include <string>
#include <string_view>

struct TerminalGlyph {
  std::string bytes;       // what is sent for it
  bool alternate = false;  // in the alternate character set, between smacs and rmacs
  char32_t shows = U' ';   // what the terminal then shows: the glyph itself or its stand-in
  bool operator==(const TerminalGlyph&) const = default;
};
using TerminalGlyphs = std::array<TerminalGlyph, 256>;

// For a locale whose character set nl_langinfo calls `codeset`, on a
// terminal whose acsc lists `alternatePairs` ("" where it has no alternate
// character set to switch to). In UTF-8 every glyph is itself.
TerminalGlyphs GlyphsFor(const std::string& codeset, std::string_view alternatePairs);
