#include "console/cp437_glyphs.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp437GlyphTest, ZeroAnd255AreBlankAndAsciiIsItself) {
  EXPECT_EQ(Cp437Glyph(0), U' ');
  EXPECT_EQ(Cp437Glyph(255), U' ');
  for (int code = 32; code < 127; ++code) {
    EXPECT_EQ(Cp437Glyph(static_cast<std::uint8_t>(code)), static_cast<char32_t>(code)) << code;
  }
}

// All 256 bytes, control codes included, must give something between blank and tilde.
TEST(Cp437GlyphTest, AsciiStandInsArePrintableAndKeepAscii) {
  for (int code = 0; code < 256; ++code) {
    const char shown = Cp437AsciiGlyph(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(shown >= ' ' && shown <= '~') << code;
    if (code >= 32 && code < 127) {
      EXPECT_EQ(shown, static_cast<char>(code)) << code;
    }
  }
  EXPECT_EQ(Cp437AsciiGlyph(0), ' ');
  EXPECT_EQ(Cp437AsciiGlyph(255), ' ');
  EXPECT_EQ(Cp437AsciiGlyph(219), '#');
  EXPECT_EQ(Cp437AsciiGlyph(130), 'e');
  EXPECT_EQ(Cp437AsciiGlyph(196), '-');  // single and double horizontal lines
  EXPECT_EQ(Cp437AsciiGlyph(205), '=');
  EXPECT_EQ(Cp437AsciiGlyph(204), '+');
}

TEST(Cp437GlyphTest, EveryVisibleGlyphIsDistinctSoTypedTextMapsBack) {
  // A duplicate in the table would send a typed character to the wrong byte.
  for (int code = 1; code < 255; ++code) {
    // Bytes 0, 32 and 255 all show as a blank, which can map back to one byte at most, so the loop
    // leaves out all three.
    if (code == ' ') continue;
    EXPECT_EQ(Cp437ByteForGlyph(Cp437Glyph(static_cast<std::uint8_t>(code))), code) << code;
  }
}

}  // namespace
