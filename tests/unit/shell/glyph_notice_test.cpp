#include "shell/glyph_notice.h"

#include <gtest/gtest.h>

#include <string>

#include "bank_test_files.h"
#include "fixture_bank.h"
#include "screen_reading.h"
#include "scripted_console.h"

namespace {

using GlyphNoticeTest = ScriptedConsoleTest;

// Where the terminal shows every character of the bank as itself, or
// misses only characters the bank does not hold, nothing is said and no
// key is waited for.
TEST_F(GlyphNoticeTest, NothingIsSaidWhereTheBanksCharactersAllShow) {
  LoadFixtureBank();
  platform.ShowAs(0xE7, 't');  // tau, which the fixture bank does not hold
  ClearScreen();
  TellOfGlyphsShownAsOthers();
  EXPECT_EQ(Dump(), std::string(25, '\n'));
}

// The fixture bank's Omega, which this terminal shows as an O.
TEST_F(GlyphNoticeTest, EachCharacterShownAsAnotherIsNamedWithWhatShowsInstead) {
  LoadFixtureBank();
  platform.ShowAs(0xEA, 'O');
  platform.ShowAs(0xE7, 't');
  ClearScreen();
  RunUntilKeysRunOut(TellOfGlyphsShownAsOthers);
  EXPECT_EQ(Row(1), "This terminal cannot show some characters of the questions as they are;");
  EXPECT_EQ(Row(2), "they will appear as others:");
  EXPECT_EQ(Row(4), "  Greek capital Omega as \"O\".");
  EXPECT_EQ(Row(6), "In a UTF-8 locale (LANG=C.UTF-8, for one) the terminal shows them all.");
  EXPECT_EQ(Row(8), "Please press any key to continue:");
  EXPECT_FALSE(ScreenShows("tau"));
}

// A bank of every code above ASCII, none of which shows: the list fills
// the lines the screen has room for, each within the width, and ends with
// how many it leaves out.
TEST_F(GlyphNoticeTest, AListLongerThanTheScreenSaysHowManyItLeavesOut) {
  std::string everyHighCode;
  for (int code = 128; code < 255; ++code) {
    everyHighCode.push_back(static_cast<char>(code));
    platform.ShowAs(static_cast<std::uint8_t>(code), '?');
  }
  const std::string level = QuestionGroupText(everyHighCode, "a", "b", "c", "h") + EndGroupText();
  PutIdentityBank(platform, {level, level, level, level});
  LoadBank("");
  ClearScreen();
  RunUntilKeysRunOut(TellOfGlyphsShownAsOthers);
  int listed = 0;
  for (int row = 4; row <= 17; ++row) {
    ASSERT_LE(Row(row).size(), 78u) << Dump();
    for (char c : Row(row)) listed += c == '"' ? 1 : 0;
  }
  listed /= 2;
  EXPECT_EQ(Row(18), "  and " + std::to_string(127 - listed) + " more.") << Dump();
  EXPECT_EQ(Row(20), "In a UTF-8 locale (LANG=C.UTF-8, for one) the terminal shows them all.");
  EXPECT_EQ(Row(22), "Please press any key to continue:");
}

}  // namespace
