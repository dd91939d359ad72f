/*
 * Checks the reading of a file piece by piece through a callback, whose result says whether to go
 * on. Whole reads and reads the callback cuts short both end as Read; what is not a regular file,
 * or cannot be opened, is refused with a reason and the callback does not run.
 */
#include "console/regular_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "temp_directory.h"

namespace {

TEST(RegularFileTest, PiecesMakeTheWholeFileOrStopWhenTheReaderHasEnough) {
  TempDirectory dir;
  // More than one read's worth, so the file comes in several pieces.
  std::string bytes;
  for (int n = 0; bytes.size() < 200000; ++n) bytes += std::to_string(n) + "\r\n";
  const std::string path = dir.Write("record.csv", bytes);

  std::string whole;
  int pieces = 0;
  RegularFileRead read = ReadRegularFileInPieces(path, [&](std::string_view piece) {
    whole.append(piece);
    ++pieces;
    return true;
  });
  EXPECT_EQ(read.outcome, RegularFileRead::Outcome::Read);
  EXPECT_EQ(whole, bytes);
  EXPECT_GT(pieces, 1);

  pieces = 0;
  // True for the first piece (1 < 2), false for the second (2 < 2): reading stops at two pieces,
  // and stopping so is no error.
  read = ReadRegularFileInPieces(path, [&](std::string_view) { return ++pieces < 2; });
  EXPECT_EQ(read.outcome, RegularFileRead::Outcome::Read);
  EXPECT_EQ(pieces, 2);
}

TEST(RegularFileTest, WhatIsNoRegularFileIsRefusedBeforeAnyPiece) {
  TempDirectory dir;
  const std::string fifo = (dir / "fifo").string();
  // No writer opens this FIFO, so a plain blocking open for reading would hang here.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string path;
    RegularFileRead::Outcome outcome;
    std::string reason;
  } cases[] = {
      {fifo, RegularFileRead::Outcome::NotRegular, "it is a FIFO, not a regular file"},
      {dir.Path().string(), RegularFileRead::Outcome::NotRegular, "it is a directory, not a regular file"},
      {(dir / "missing").string(), RegularFileRead::Outcome::CannotOpen, "No such file or directory"},
  };
  for (const auto& c : cases) {
    bool taken = false;
    // The assignment gives true, so the callback would both note that it ran and ask for more.
    const RegularFileRead read = ReadRegularFileInPieces(c.path, [&](std::string_view) { return taken = true; });
    EXPECT_EQ(read.outcome, c.outcome) << c.path;
    EXPECT_EQ(read.reason, c.reason) << c.path;
    EXPECT_FALSE(taken) << c.path;
  }
}

}  // namespace
