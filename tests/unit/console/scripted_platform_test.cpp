#include "scripted_platform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// A long scripted run (hundreds of waits an answer) keeps a small log of
// its latest waits, in order, while the virtual clock counts every one.
TEST(ScriptedPlatformTest, ALongRunKeepsOnlyItsLatestWaits) {
  ScriptedPlatform platform;
  constexpr int Total = 1'000'000;
  for (int wait = 1; wait <= Total; ++wait) platform.Wait(wait % 1000);

  const std::vector<int>& waits = platform.Waits();
  ASSERT_GE(waits.size(), ScriptedPlatform::WaitLogKept);
  EXPECT_LE(waits.size(), 2 * ScriptedPlatform::WaitLogKept);
  for (std::size_t back = 1; back <= waits.size(); ++back) {
    ASSERT_EQ(waits[waits.size() - back], static_cast<int>((Total + 1 - back) % 1000)) << back << " from the end";
  }
  std::uint64_t expectedMillis = 0;
  for (int wait = 1; wait <= Total; ++wait) expectedMillis += static_cast<std::uint64_t>(wait % 1000);
  EXPECT_EQ(platform.VirtualMillis(), expectedMillis);
}

}  // namespace

// Files held in memory read as the real reader reads them, and appending
// to one, or to a path not yet held, stays in memory.
TEST(ScriptedPlatformTest, FilesHeldInMemoryReadAndAppendThere) {
  ScriptedPlatform platform;
  platform.PutFile("bank/file", "0123\x1a" "after");
  const RegularFileRead upToStop = platform.ReadFile("bank/file", 10, '\x1a');
  EXPECT_EQ(upToStop.outcome, RegularFileRead::Outcome::Read);
  EXPECT_EQ(upToStop.bytes, "0123");
  EXPECT_EQ(platform.ReadFile("bank/file", 5, std::nullopt).outcome, RegularFileRead::Outcome::TooLong);
  EXPECT_EQ(platform.Exists("bank/file"), true);

  EXPECT_EQ(platform.AppendToFile("record.csv", "one\n"), 0);
  EXPECT_EQ(platform.AppendToFile("record.csv", "two\n"), 0);
  EXPECT_EQ(platform.FileHeld("record.csv"), "one\ntwo\n");
  EXPECT_EQ(platform.FileHeld("never-put"), std::nullopt);
}
