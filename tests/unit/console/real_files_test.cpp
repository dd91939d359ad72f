#include "console/real_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "temp_directory.h"

namespace {

TEST(RealFilesTest, AppendingMakesTheFileThenAddsAtItsEnd) {
  TempDirectory dir;
  const std::string path = (dir / "record.csv").string();
  EXPECT_EQ(PathExists(path), false);
  EXPECT_EQ(AppendToFile(path, "first\n"), 0);
  EXPECT_EQ(AppendToFile(path, "second\n"), 0);
  EXPECT_EQ(ReadFile(path), "first\nsecond\n");
  EXPECT_EQ(PathExists(path), true);
}

TEST(RealFilesTest, WhatCannotBeAppendedToGivesItsErrno) {
  TempDirectory dir;
  EXPECT_EQ(AppendToFile(dir.Path().string(), "line\n"), EISDIR);
  EXPECT_EQ(AppendToFile((dir / "no_such_folder/record.csv").string(), "line\n"), ENOENT);
}

}  // namespace
