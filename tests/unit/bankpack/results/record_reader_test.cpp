// Reading a results record file: the header, the rows taken, and the
// malformed rows named by file and line.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bankpack/results/record_reader.h"
#include "results_test_support.h"
#include "temp_directory.h"

namespace {

using results_test::AnswerRow;
using results_test::EndRow;
using results_test::Record;

// What one reading gave: the outcome for the whole file, the rows accepted, and the faults of
// single rows.
struct Taken {
  RecordRead read;
  std::vector<std::string> students;  // of the rows taken, in order
  Diagnostics diagnostics;
};

// Reads the record; the taker refuses rows of the student "Refused".
Taken ReadBack(const std::string& path) {
  Taken taken;
  taken.read = ReadRecord(
      path,
      [&](const ResultsRow& row) -> std::optional<std::string> {
        // Refusing comes before the student is noted, so a refused row shows only among the
        // faults, with this text after its file and line.
        if (row.student == "Refused") return "the taker's reason";
        taken.students.emplace_back(row.student);
        return std::nullopt;
      },
      taken.diagnostics);
  return taken;
}

// Turns the faults into the lines a user would see, so that the tests compare place and wording at
// once.
std::vector<std::string> Faults(const Diagnostics& diagnostics) {
  std::vector<std::string> faults;
  for (const Diagnostic& fault : diagnostics.faults) faults.push_back(FormatFault(fault));
  return faults;
}

TEST(ResultsRecordTest, WellFormedRowsAreTakenAndTheOthersNamedByTheirLine) {
  TempDirectory dir;
  std::string record = Record({
      AnswerRow({.student = "Ada"}),                                          // line 2
      "2026-12-20T09:41:07+01:00,Bo\"b,x",                                    // 3: no CSV
      AnswerRow({.student = "O'Neil,\r\nAda"}),                                 // 4 and 5: a name on two lines
      AnswerRow({.student = "Cy", .level = 5}),                               // 6
      AnswerRow({.student = "Refused"}),                                      // 7
  });
  record += EndRow("Dee", 2, false);  // 8, without a line end: the file ends with it
  const std::string path = dir.Write("class.csv", record);
  const Taken taken = ReadBack(path);
  EXPECT_EQ(taken.read.outcome, RecordRead::Outcome::Read);
  EXPECT_EQ(taken.students, (std::vector<std::string>{"Ada", "O'Neil,\r\nAda", "Dee"}));
  EXPECT_EQ(Faults(taken.diagnostics),
            (std::vector<std::string>{path + ":3: a double quote inside a field that does not start with one",
                                      path + ":6: the level column holds \"5\", not a level from 1 to 4",
                                      path + ":7: the taker's reason"}));
}

TEST(ResultsRecordTest, ARecordWithoutTheHeaderIsRefusedBeforeAnyRowIsTaken) {
  TempDirectory dir;
  const std::string row = AnswerRow({}) + "\r\n";
  // Three ways to lack the header: a row in its place, a header cut short, and an opening quote
  // that is never closed and so swallows the rest of the file.
  const struct {
    std::string bytes;
    std::string why;
  } cases[] = {
      {row + row, "column 1 of the header is \"2026-12-20T09:41:07+01:00\", not \"time\""},
      {"time,student,run\r\n" + row, "the header ends after 3 columns"},
      {"\"time,student\r\n" + row, "a quoted field is not closed before the end of the file"},
  };
  for (const auto& c : cases) {
    const std::string path = dir.Write("other.csv", c.bytes);
    const Taken taken = ReadBack(path);
    EXPECT_EQ(taken.read.outcome, RecordRead::Outcome::Refused) << c.bytes;
    EXPECT_EQ(taken.read.message, path + ":1: not a results record: " + c.why +
                                      "; a record begins with the header " + RecordHeader());
    EXPECT_TRUE(taken.students.empty());
    EXPECT_TRUE(taken.diagnostics.faults.empty());
  }
  // A record the drill has just made holds no rows, or only the header.
  for (const std::string& bytes : {std::string(), Record({})}) {
    // A file of no bytes is accepted without a header, and gives the same result as a header with
    // no rows: Read, nothing taken, no fault.
    const Taken taken = ReadBack(dir.Write("new.csv", bytes));
    EXPECT_EQ(taken.read.outcome, RecordRead::Outcome::Read);
    EXPECT_TRUE(taken.students.empty());
    EXPECT_TRUE(taken.diagnostics.faults.empty());
  }
}

TEST(ResultsRecordTest, BeyondAHundredMalformedRowsAFileTheRestAreCounted) {
  TempDirectory dir;
  std::vector<std::string> rows(150, "not,a,row");
  rows.push_back(AnswerRow({.student = "Ada"}));
  const std::string path = dir.Write("noisy.csv", Record(rows));
  const Taken taken = ReadBack(path);
  EXPECT_EQ(taken.students, std::vector<std::string>{"Ada"});
  EXPECT_EQ(taken.diagnostics.faults.size(), Diagnostics::KeptPerFile);
  EXPECT_EQ(taken.diagnostics.faultsLeftOut.at(path), 50u);
  EXPECT_EQ(FormatFault(taken.diagnostics.faults.back()), path + ":101: the row has 3 columns, not the 15 of the header");
}

TEST(ResultsRecordTest, WhatCannotBeReadSaysWhy) {
  TempDirectory dir;
  // The first path does not exist and gives the system's own error text; the second is the folder
  // itself, which is refused for what it is. Both are CannotRead rather than Refused, and the
  // message names no line.
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {(dir / "missing.csv").string(), "cannot read " + (dir / "missing.csv").string() + ": No such file or directory"},
      {dir.Path().string(), "cannot read " + dir.Path().string() + ": it is a directory, not a regular file"},
  };
  for (const auto& c : cases) {
    const Taken taken = ReadBack(c.path);
    EXPECT_EQ(taken.read.outcome, RecordRead::Outcome::CannotRead);
    EXPECT_EQ(taken.read.message, c.message);
  }
}

}  // namespace
