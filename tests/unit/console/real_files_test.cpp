/*
 * Checks appending to files on disk, inside temporary directories. AppendToFile returns 0 or the
 * errno of its failure. StartAppendFile readies a file for such appends: it puts a header into a
 * new one and reports the error, whether the file is a regular one, and its first line.
 */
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



TEST(RealFilesTest, AFileStartedForAppendingGetsItsHeaderOnceAndShowsItsFirstLine) {
  TempDirectory dir;
  const std::string path = (dir / "record.csv").string();
  const AppendFileStart made = StartAppendFile(path, "a,b\r\n");
  EXPECT_EQ(made.error, 0);
  EXPECT_TRUE(made.regular);
  EXPECT_EQ(made.firstLine, "a,b");
  ASSERT_EQ(AppendToFile(path, "1,2\r\n"), 0);
  // The file has content now, so this call adds no second header; it only reads the first line
  // back, without its line end.
  EXPECT_EQ(StartAppendFile(path, "a,b\r\n").firstLine, "a,b");
  EXPECT_EQ(ReadFile(path), "a,b\r\n1,2\r\n");

  // A file with some other first line is left as it is; the caller gets that line and can compare
  // it with its own header.
  const std::string foreign = dir.Write("other.csv", "name,score\n");
  EXPECT_EQ(StartAppendFile(foreign, "a,b\r\n").firstLine, "name,score");
  EXPECT_EQ(ReadFile(foreign), "name,score\n");
}

TEST(RealFilesTest, ADeviceGetsNoHeaderAndAPathThatCannotBeMadeGivesItsErrno) {
  // A device is no failure, so error stays 0 and only `regular` tells it apart.
  const AppendFileStart device = StartAppendFile("/dev/null", "a,b\r\n");
  EXPECT_EQ(device.error, 0);
  EXPECT_FALSE(device.regular);
  TempDirectory dir;
  EXPECT_EQ(StartAppendFile((dir / "no_such_folder/record.csv").string(), "a,b\r\n").error, ENOENT);
}

}  // namespace
