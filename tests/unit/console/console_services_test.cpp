/*
 * Exercises the console services against a scripted platform that stands in for keyboard, clock
 * and bell. A test queues the keys before it calls a service, because the reading call takes them
 * at once, and then looks at the screen's rows, cursor and attribute or at what the platform
 * recorded. Time is virtual, so waits are noted and added up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "console/console.h"
#include "scripted_console.h"
#include "scripted_platform.h"

namespace {

using ConsoleServicesTest = ScriptedConsoleTest;

// The low four bits are the text colour, the next three the background and the top bit is blink:
// 0x1E is text 14 on background 1 without blink.
TEST_F(ConsoleServicesTest, TextAttributeByteSetsTextBackgroundAndBlink) {
  SetTextAttribute(0xF0);
  EXPECT_EQ(TheScreen().CurrentAttribute(), (Attribute{0, 7, true}));
  SetTextAttribute(0x1E);
  EXPECT_EQ(TheScreen().CurrentAttribute(), (Attribute{14, 1, false}));
}

TEST_F(ConsoleServicesTest, NumbersAreWrittenWithoutPadding) {
  WriteNumber(0);
  WriteText(" ");
  WriteNumber(-42);
  WriteText(" ");
  WriteNumber(2147483647);
  EXPECT_EQ(Row(1), "0 -42 2147483647");
}

TEST_F(ConsoleServicesTest, ReadTextLineEchoesEditsAndEndsTheLine) {
  MoveCursor(1, 3);
  platform.QueueKeys("abx");
  // Key 8 takes back the x, so the c typed next lands in its place.
  platform.QueueKey(8);
  platform.QueueExtendedKey(75);  // an arrow edits nothing
  platform.QueueKeys("c\r");
  EXPECT_EQ(ReadTextLine(LineEcho::Plain), "abc");
  EXPECT_EQ(Row(3), "abc");
  EXPECT_EQ(TheScreen().CursorRow(), 4);
  EXPECT_EQ(TheScreen().CursorColumn(), 1);
}

TEST_F(ConsoleServicesTest, MaskedLineShowsOneAsteriskPerCharacter) {
  platform.QueueKeys("pelican\r");
  EXPECT_EQ(ReadTextLine(LineEcho::Masked), "pelican");
  EXPECT_EQ(Row(1), "*******");
}

// The last two of the 250 are dropped, yet the carriage return after them still ends the line.
TEST_F(ConsoleServicesTest, ALongLineKeepsItsFirst248Characters) {
  std::string typed;
  for (int i = 0; i < 250; ++i) typed.push_back(static_cast<char>('a' + i % 26));
  platform.QueueKeys(typed + "\r");
  EXPECT_EQ(ReadTextLine(LineEcho::Plain), typed.substr(0, 248));
}

TEST_F(ConsoleServicesTest, WaitsAreRecordedInVirtualTime) {
  WaitMilliseconds(31);
  WaitMilliseconds(0);
  EXPECT_EQ(platform.Waits(), (std::vector<int>{31, 0}));
  EXPECT_EQ(platform.VirtualMillis(), 31u);
}

TEST_F(ConsoleServicesTest, BellsRingWhenTheScreenIsShown) {
  WriteChar(7);
  // Writing the character only notes the bell; the wait shows the screen and rings it.
  EXPECT_EQ(platform.Bells(), 0);
  WaitMilliseconds(1);
  EXPECT_EQ(platform.Bells(), 1);
}

TEST_F(ConsoleServicesTest, RandomNumbersStayInRangeAndCoverIt) {
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int value = RandomInt(7);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 7);
    seen.insert(value);
    const double real = RandomReal();
    ASSERT_GE(real, 0.0);
    ASSERT_LT(real, 1.0);
  }
  // With 2000 draws, missing one of seven values by chance is practically impossible.
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(RandomInt(0), 0);
}

// The generator is seeded from the platform's clock and from nothing else,
// so the clock's value alone decides what the run draws.
TEST_F(ConsoleServicesTest, TheRandomNumbersFollowThePlatformsClockSeed) {
  struct FixedSeed : ScriptedPlatform {
    std::uint64_t seed = 0;
    std::uint64_t ClockSeed() override { return seed; }
  } fixedSeed;
  InstallPlatform(fixedSeed);
  const auto draws = [&](std::uint64_t seed) {
    fixedSeed.seed = seed;
    ReseedRandom();
    std::vector<int> drawn;
    // The wide range makes it very unlikely that two seeds agree on all eight draws by chance.
    for (int k = 0; k < 8; ++k) drawn.push_back(RandomInt(1 << 30));
    return drawn;
  };
  const std::vector<int> first = draws(42);
  EXPECT_EQ(draws(42), first);
  EXPECT_NE(draws(43), first);
}

TEST_F(ConsoleServicesTest, UpperCaseKeyChangesOnlyLetters) {
  EXPECT_EQ(UpperCaseKey('m'), 'M');
  EXPECT_EQ(UpperCaseKey('z'), 'Z');
  EXPECT_EQ(UpperCaseKey('M'), 'M');
  EXPECT_EQ(UpperCaseKey('#'), '#');
  EXPECT_EQ(UpperCaseKey(0), 0);
  EXPECT_EQ(UpperCaseKey(130), 130);
}

}  // namespace
