#include "scripted_platform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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
