#include "console/data_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "scripted_console.h"
#include "temp_directory.h"

namespace {

// Far more than any file here holds.
constexpr std::size_t AnyLength = 1 << 20;

class DataFileTest : public ScriptedConsoleTest {
 protected:
  std::string Write(const std::string& bytes) { return dir.Write("file" + std::to_string(written_++), bytes); }

  TempDirectory dir;

 private:
  int written_ = 0;
};

TEST_F(DataFileTest, LinesEndAtCarriageReturnAndTheFileAtByte26) {
  DataFile file(Write(std::string("one\r\ntwo\rthree\nstill three\r\nfour\x1a" "hidden\r\n")), AnyLength);
  EXPECT_EQ(file.ReadLine(), "one");
  EXPECT_EQ(file.ReadLine(), "two");
  EXPECT_EQ(file.ReadLine(), "three\nstill three");
  EXPECT_EQ(file.ReadLine(), "four");
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(file.ReadLine(), "");  // past the end every line is empty
}

TEST_F(DataFileTest, NumbersSkipBlanksAndLineEndsAndReadZeroAtTheEnd) {
  DataFile file(Write("  17 rest of line\r\n\r\n\t-3\r\n+8"), AnyLength);
  EXPECT_EQ(file.ReadNumber(), 17);
  file.SkipLine();
  EXPECT_EQ(file.ReadNumber(), -3);
  EXPECT_EQ(file.ReadNumber(), 8);
  EXPECT_EQ(file.ReadNumber(), 0);
}

// The line the next read starts on, after every line of the file has been
// read: one past the last, whether or not the last has a line end.
TEST_F(DataFileTest, TheLineCountPassesTheLastLineWithOrWithoutItsLineEnd) {
  struct Case {
    const char* bytes;
    bool numbers;  // each line read as a number and the rest of the line skipped
  };
  for (const Case c : {Case{"one\r\ntwo\r\n", false}, Case{"one\r\ntwo", false}, Case{"one\r\ntwo\x1a\r\n", false},
                       Case{"1\r\n2\r\n", true}, Case{"1\r\n2 rest", true}, Case{"1\r\n2", true}}) {
    DataFile file(Write(c.bytes), AnyLength);
    for (int line = 1; line <= 2; ++line) {
      EXPECT_EQ(file.LineNumber(), line) << c.bytes;
      if (c.numbers) file.ReadNumber();
      file.ReadLine();
    }
    EXPECT_EQ(file.LineNumber(), 3) << c.bytes;
    file.ReadLine();  // past the end: no line is left to count
    EXPECT_EQ(file.LineNumber(), 3) << c.bytes;
  }
}

TEST_F(DataFileTest, SomethingElseThanANumberIsError106NamingFileAndLine) {
  for (const std::string bad : {"12\r\nx7\r\n", "12\r\n7x\r\n", "12\r\n-\r\n", "12\r\n99999999999\r\n"}) {
    const std::string path = Write(bad);
    const ProgramEnd end = RunToProgramEnd([&] {
      DataFile file(path, AnyLength);
      file.ReadNumber();
      file.ReadNumber();
    });
    EXPECT_EQ(end.exitCode, 106) << bad;
    EXPECT_NE(end.message.find(path + ":2: "), std::string::npos) << end.message;
    EXPECT_LE(MessageWidth(end.message, dir), LineWidth) << end.message;
  }
}

TEST_F(DataFileTest, AMissingFileOrPathEndsWithItsIoErrorNamingIt) {
  const std::string notADirectory = Write("a file") + "/decodesq";
  const ProgramEnd end = RunToProgramEnd([&] { DataFile file(notADirectory, AnyLength); });
  EXPECT_EQ(end.exitCode, 3);  // the path does not lead to a directory
  const std::string absent = (dir / "no_such_decodesq").string();
  const ProgramEnd missing = RunToProgramEnd([&] { DataFile file(absent, AnyLength); });
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.message.find(absent), std::string::npos);
}

TEST_F(DataFileTest, WhatIsNotARegularFileIsRefusedAtOnceWithError5) {
  // A FIFO without a writer would block an ordinary open for ever, and a
  // device like /dev/zero never ends.
  const std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string path;
    const char* kind;
  } cases[] = {{fifo, "a FIFO"}, {"/dev/zero", "a device"}, {dir.Path().string(), "a directory"}};
  for (const auto& c : cases) {
    const ProgramEnd end = RunToProgramEnd([&] { DataFile file(c.path, AnyLength); });
    EXPECT_EQ(end.exitCode, IoError::AccessDenied) << c.path;
    EXPECT_EQ(end.message, "drillrun: cannot read \"" + c.path + "\": it is " + c.kind +
                               ", not a regular file (I/O error 5)");
  }
}

TEST_F(DataFileTest, AFileLongerThanItsLimitIsAFormatFaultAndByte26EndsItFirst) {
  DataFile full(Write("0123456789"), 10);
  EXPECT_EQ(full.ReadLine(), "0123456789");
  // What follows byte 26 is not part of the file, so it is never too long.
  DataFile ended(Write("01234\x1a" + std::string(3 * 4096, 'x')), 10);
  EXPECT_EQ(ended.ReadLine(), "01234");

  const std::string tooLong = Write("0123456789" "a");
  const ProgramEnd end = RunToProgramEnd([&] { DataFile file(tooLong, 10); });
  EXPECT_EQ(end.exitCode, MalformedDataFile);
  EXPECT_EQ(end.message, "drillrun: " + tooLong + ": longer than the 10 bytes a full bank's file needs");
}

}  // namespace
