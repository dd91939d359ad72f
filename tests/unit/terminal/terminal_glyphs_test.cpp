#include "terminal/terminal_glyphs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// xterm's acsc: each VT100 alternate character is sent as itself.
constexpr const char* XtermPairs = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";

// Each glyph goes out as itself where the locale's set has it, else in the
// alternate characters where the terminal lists one for it (as itself, or
// a box's double line as a single one), else as its ASCII stand-in.
TEST(TerminalGlyphsTest, EachGlyphGoesOutAsTheLocalesSetAndTheTerminalAllow) {
  const struct {
    const char* codeset;
    const char* pairs;
    int code;
    TerminalGlyph sent;
  } cases[] = {
      {"UTF-8", XtermPairs, 0xE6, {"\u00B5", false, U'\u00B5'}},
      {"UTF-8", XtermPairs, 0xC4, {"\u2500", false, U'\u2500'}},
      {"ISO-8859-1", "", 0xE6, {"\xB5", false, U'\u00B5'}},
      {"ISO-8859-1", "", 0xFD, {"\xB2", false, U'\u00B2'}},
      {"ISO-8859-1", "", 0x82, {"\xE9", false, U'\u00E9'}},
      {"ISO-8859-1", XtermPairs, 0xF8, {"\xB0", false, U'\u00B0'}},
      {"ISO-8859-1", XtermPairs, 0xC4, {"q", true, U'\u2500'}},
      {"ISO-8859-1", XtermPairs, 0xCD, {"q", true, U'\u2500'}},
      {"ISO-8859-1", XtermPairs, 0xB2, {"a", true, U'\u2592'}},
      {"ISO-8859-1", XtermPairs, 0xF2, {"z", true, U'\u2265'}},
      {"ISO-8859-1", XtermPairs, 0xEA, {"O", false, U'O'}},
      {"ANSI_X3.4-1968", XtermPairs, 'A', {"A", false, U'A'}},
      {"ANSI_X3.4-1968", XtermPairs, 0xF8, {"f", true, U'\u00B0'}},
      {"ANSI_X3.4-1968", XtermPairs, 0xE6, {"u", false, U'u'}},
      {"ANSI_X3.4-1968", XtermPairs, 0xDB, {"#", false, U'#'}},
      {"ANSI_X3.4-1968", "0\333", 0xDB, {"\333", true, U'\u2588'}},
      {"ANSI_X3.4-1968", "", 0xC4, {"-", false, U'-'}},
      {"NO-SUCH-SET", XtermPairs, 0xE6, {"u", false, U'u'}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GlyphsFor(c.codeset, c.pairs)[c.code], c.sent)
        << c.codeset << " with \"" << c.pairs << "\", code " << c.code;
  }
}

}  // namespace
