#include "frame_oracle.h"

#include <gtest/gtest.h>
#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "console/cp437_glyphs.h"
#include "temp_directory.h"

namespace {

// Random scripts of screen changes, each long enough for hundreds of frames.
std::string RandomScript(unsigned seed) {
  std::mt19937 random(seed);
  std::string script(6000, '\0');
  for (char& byte : script) byte = static_cast<char>(random() & 0xFF);
  return script;
}

void ExpectEveryScriptShown(const TerminalEntry& entry, const std::string& codeset) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    EXPECT_EQ(FirstDifference(entry, codeset, RandomScript(seed)), "") << "script " << seed << " in " << codeset;
  }
}

std::string TestName(const testing::TestParamInfo<const char*>& param) {
  std::string name = param.param;
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

// After every frame the emulator shows every cell of the model (glyph,
// colours where the entry has them, bold, blink), the cursor where the
// model has it and every bell; after the run, the last screen once, at the top.
class EveryTerminal : public testing::TestWithParam<const char*> {};

TEST_P(EveryTerminal, ShowsTheModelAfterEveryFrameInUtf8) {
  const std::optional<TerminalEntry> entry = ReadTerminalEntry(GetParam());
  ASSERT_TRUE(entry) << "no terminfo entry " << GetParam();
  ExpectEveryScriptShown(*entry, "UTF-8");
}

INSTANTIATE_TEST_SUITE_P(Entries, EveryTerminal, testing::ValuesIn(CheckedEntries), TestName);

// In the C locale the boxes, blocks and the signs the alternate characters
// have go out in them, switched on and off around them.
class AlternateCharacters : public testing::TestWithParam<const char*> {};

TEST_P(AlternateCharacters, ShowTheModelAfterEveryFrameInAscii) {
  const std::optional<TerminalEntry> entry = ReadTerminalEntry(GetParam());
  ASSERT_TRUE(entry) << "no terminfo entry " << GetParam();
  ASSERT_NE(entry->alternatePairs, "");
  ExpectEveryScriptShown(*entry, Ascii);
}

INSTANTIATE_TEST_SUITE_P(Entries, AlternateCharacters, testing::ValuesIn(AlternateCharacterEntries), TestName);

// A terminal that scrolls when its bottom-right cell is written and cannot
// insert one either never shows that cell, but every other cell: once a
// scroll carries the corner up, it is painted where it went.
TEST(BottomRightCell, WhereItCannotBeInsertedOnlyItIsMissing) {
  const std::optional<TerminalEntry> ansi = ReadTerminalEntry("ansi");
  ASSERT_TRUE(ansi);
  ExpectEveryScriptShown(WithoutInsertion(*ansi), "UTF-8");
}

// The character set of a Latin-1 locale, made with localedef in a folder
// of the test's own where the system has none; nothing where neither works.
std::optional<std::string> UseLatin1Locale(const TempDirectory& folder) {
  const char* name = "en_US.ISO-8859-1";
  if (std::setlocale(LC_CTYPE, name) == nullptr) {
    const std::string make = "localedef -f ISO-8859-1 -i en_US " + (folder / name).string() + " >/dev/null 2>&1";
    [[maybe_unused]] const int status = std::system(make.c_str());  // a warning is no failure: the locale tells
    setenv("LOCPATH", folder.Path().c_str(), 1);
    if (std::setlocale(LC_CTYPE, name) == nullptr) return std::nullopt;
  }
  return nl_langinfo(CODESET);
}

// In a Latin-1 locale the signs Latin-1 has show as themselves; the rest
// as the alternate characters or stand-ins, as in ASCII.
TEST(Latin1Locale, ItsOwnSignsShowAsThemselves) {
  const TempDirectory folder;
  const std::optional<std::string> codeset = UseLatin1Locale(folder);
  if (!codeset) GTEST_SKIP() << "no Latin-1 locale, and localedef cannot make one";
  const std::optional<TerminalEntry> entry = ReadTerminalEntry("xterm");
  ASSERT_TRUE(entry);
  const TerminalGlyphs glyphs = GlyphsFor(*codeset, entry->alternatePairs);
  for (const int code : {0xE6, 0xFD, 0xF8, 0xFA}) {  // micro, superscript two, degree, middle dot
    EXPECT_EQ(glyphs[code].shows, Cp437Glyph(static_cast<std::uint8_t>(code))) << "code " << code;
    EXPECT_EQ(glyphs[code].bytes.size(), 1u) << "code " << code;
  }
  EXPECT_EQ(glyphs[0xEA].shows, U'O') << "Omega";
  ExpectEveryScriptShown(*entry, *codeset);
}

}  // namespace
