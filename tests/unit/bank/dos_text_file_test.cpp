#include "bank/dos_text_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "console/text_length.h"
#include "temp_directory.h"

namespace {

// Far more than any file here holds.
constexpr std::size_t AnyLength = 1 << 20;

std::int32_t Number(DosTextFile& file) {
  BankResult<std::int32_t> number = file.ReadNumber();
  EXPECT_TRUE(number) << FaultText(number.Fault());
  return number ? *number : -1;
}

TEST(DosTextFileTest, LinesEndAtCarriageReturn) {
  DosTextFile file("file", "one\r\ntwo\rthree\nstill three\r\nfour");
  EXPECT_EQ(file.ReadLine(), "one");
  EXPECT_EQ(file.ReadLine(), "two");
  EXPECT_EQ(file.ReadLine(), "three\nstill three");
  EXPECT_EQ(file.ReadLine(), "four");
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(file.ReadLine(), "");  // past the end every line is empty
}

TEST(DosTextFileTest, NumbersSkipBlanksAndLineEndsAndReadZeroAtTheEnd) {
  DosTextFile file("file", "  17 rest of line\r\n\r\n\t-3\r\n+8");
  EXPECT_EQ(Number(file), 17);
  file.SkipLine();
  EXPECT_EQ(Number(file), -3);
  EXPECT_EQ(Number(file), 8);
  EXPECT_EQ(Number(file), 0);
}

// The line the next read starts on, after every line of the file has been
// read: one past the last, whether or not the last has a line end.
TEST(DosTextFileTest, TheLineCountPassesTheLastLineWithOrWithoutItsLineEnd) {
  struct Case {
    const char* bytes;
    bool numbers;  // each line read as a number and the rest of the line skipped
  };
  for (const Case c : {Case{"one\r\ntwo\r\n", false}, Case{"one\r\ntwo", false}, Case{"1\r\n2\r\n", true},
                       Case{"1\r\n2 rest", true}, Case{"1\r\n2", true}}) {
    DosTextFile file("file", c.bytes);
    for (int line = 1; line <= 2; ++line) {
      EXPECT_EQ(file.LineNumber(), line) << c.bytes;
      if (c.numbers) Number(file);
      file.ReadLine();
    }
    EXPECT_EQ(file.LineNumber(), 3) << c.bytes;
    file.ReadLine();  // past the end: no line is left to count
    EXPECT_EQ(file.LineNumber(), 3) << c.bytes;
  }
}

TEST(DosTextFileTest, SomethingElseThanANumberIsError106NamingFileAndLine) {
  for (const std::string bad : {"12\r\nx7\r\n", "12\r\n7x\r\n", "12\r\n-\r\n", "12\r\n99999999999\r\n"}) {
    DosTextFile file("decodesq", bad);
    EXPECT_EQ(Number(file), 12);
    BankResult<std::int32_t> second = file.ReadNumber();
    ASSERT_FALSE(second) << bad;
    EXPECT_EQ(second.Fault().ioError, IoError::InvalidNumber) << bad;
    EXPECT_TRUE(FaultText(second.Fault()).starts_with("decodesq:2: \"")) << FaultText(second.Fault());
    EXPECT_LE(FaultText(second.Fault()).size() + std::string("drillrun: ").size(), LineWidth);
  }
}

// On real files from here: what the file system holds in the file's place.
class RealDosTextFileTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& bytes) { return dir.Write("file" + std::to_string(written_++), bytes); }
  // The fault of reading the path, with the file system's own words for it.
  static BankFault FaultOf(const std::string& path, std::size_t maxBytes = AnyLength) {
    BankResult<DosTextFile> file = ReadDosTextFile(path, maxBytes);
    EXPECT_FALSE(file) << path;
    return file ? BankFault{} : file.Fault();
  }

  TempDirectory dir;

 private:
  int written_ = 0;
};

TEST_F(RealDosTextFileTest, Byte26EndsTheFileSoWhatFollowsItIsNeverTooLong) {
  BankResult<DosTextFile> full = ReadDosTextFile(Write("0123456789"), 10);
  ASSERT_TRUE(full);
  EXPECT_EQ(full->ReadLine(), "0123456789");
  BankResult<DosTextFile> ended = ReadDosTextFile(Write("01234\x1a" + std::string(3 * 4096, 'x')), 10);
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->ReadLine(), "01234");
  EXPECT_TRUE(ended->AtEnd());

  const std::string tooLong = Write("0123456789" "a");
  const BankFault fault = FaultOf(tooLong, 10);
  EXPECT_EQ(fault.kind, BankFault::Kind::Malformed);
  EXPECT_EQ(fault.ioError, 0);
  EXPECT_EQ(FaultText(fault), tooLong + ": longer than the 10 bytes a full bank's file needs");
}

TEST_F(RealDosTextFileTest, AMissingFileOrPathIsItsIoErrorNamingIt) {
  const BankFault notADirectory = FaultOf(Write("a file") + "/decodesq");
  EXPECT_EQ(notADirectory.ioError, IoError::PathNotFound);
  const std::string absent = (dir / "no_such_decodesq").string();
  const BankFault missing = FaultOf(absent);
  EXPECT_EQ(missing.ioError, IoError::FileNotFound);
  EXPECT_EQ(FaultText(missing), "cannot read \"" + absent + "\": No such file or directory (I/O error 2)");
}

TEST_F(RealDosTextFileTest, WhatIsNotARegularFileIsRefusedAtOnceWithError5) {
  // A FIFO without a writer would block an ordinary open for ever, and a
  // device like /dev/zero never ends.
  const std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string path;
    const char* kind;
  } cases[] = {{fifo, "a FIFO"}, {"/dev/zero", "a device"}, {dir.Path().string(), "a directory"}};
  for (const auto& c : cases) {
    const BankFault fault = FaultOf(c.path);
    EXPECT_EQ(fault.ioError, IoError::AccessDenied) << c.path;
    EXPECT_EQ(FaultText(fault), "cannot read \"" + c.path + "\": it is " + c.kind + ", not a regular file (I/O error 5)");
  }
}

}  // namespace
