#include "frame_oracle.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

namespace {

// Random scripts of screen changes, each long enough for hundreds of frames.
std::string RandomScript(unsigned seed) {
  std::mt19937 random(seed);
  std::string script(6000, '\0');
  for (char& byte : script) byte = static_cast<char>(random() & 0xFF);
  return script;
}

class EveryTerminal : public testing::TestWithParam<const char*> {};

// After every frame the emulator shows every cell of the model (glyph,
// colours where the entry has them, bold, blink), the cursor where the
// model has it and every bell; after the run, the last screen once, at the top.
TEST_P(EveryTerminal, ShowsTheModelAfterEveryFrame) {
  const std::optional<TerminalEntry> entry = ReadTerminalEntry(GetParam());
  ASSERT_TRUE(entry) << "no terminfo entry " << GetParam();
  for (unsigned seed = 1; seed <= 6; ++seed) {
    EXPECT_EQ(FirstDifference(*entry, RandomScript(seed)), "") << "script " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, EveryTerminal, testing::ValuesIn(CheckedEntries),
                         [](const testing::TestParamInfo<const char*>& param) {
                           std::string name = param.param;
                           for (char& c : name) if (c == '-') c = '_';
                           return name;
                         });

// A terminal that scrolls when its bottom-right cell is written and cannot
// insert one either never shows that cell, but every other cell: once a
// scroll carries the corner up, it is painted where it went.
TEST(BottomRightCell, WhereItCannotBeInsertedOnlyItIsMissing) {
  const std::optional<TerminalEntry> ansi = ReadTerminalEntry("ansi");
  ASSERT_TRUE(ansi);
  const TerminalEntry entry = WithoutInsertion(*ansi);
  for (unsigned seed = 1; seed <= 6; ++seed) {
    EXPECT_EQ(FirstDifference(entry, RandomScript(seed)), "") << "script " << seed;
  }
}

}  // namespace
