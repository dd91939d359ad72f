// The record as the drill writes it is the record the tool reads: rows
// made by the drill's own writer on the scripted platform, read back by
// the item analysis's reader, each value where it was put. And RESULTS.md
// tells the columns the table has, in its order.
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bank/line_digest.h"
#include "bankpack/results/record_reader.h"
#include "drill_test_bank.h"
#include "engine/results_record.h"
#include "temp_directory.h"

namespace {

// Adds nothing to DrillTest; the name of its own only groups the test.
class RecordContractTest : public DrillTest {};

// One row as plain owned values. Rows are built by position in three places below, two for the
// expected rows and one for the rows read, so a change in the order of the fields has to be made
// there too.
struct RowBack {
  bool runEnd;
  std::string student;
  std::uint64_t run, bank;
  int levelAfter, level, question;
  Chosen chosen;
  bool hint;
  int tenths;
  bool completed;
  // Compares every member, so a field added here joins the comparison of the two vectors at the
  // end of the test without more code.
  bool operator==(const RowBack&) const = default;
};

// GoogleTest uses this to print rows when the vectors differ. The chosen answer is shown as its
// number.
std::ostream& operator<<(std::ostream& out, const RowBack& r) {
  return out << (r.runEnd ? "end " : "answer ") << r.student << " level " << r.level << " question " << r.question
             << " chosen " << static_cast<int>(r.chosen) << " hint " << r.hint << " tenths " << r.tenths
             << " level after " << r.levelAfter << " completed " << r.completed;
}

TEST_F(RecordContractTest, WhatTheDrillWritesTheToolReadsBackValueForValue) {
  // A comma, double quotes and a line break in one name: each forces the writer to quote the field
  // and the reader to undo it, and the name must come back byte for byte.
  const std::string student = "O'Neil, \"Ada\"\r\nsecond line";
  StartResultsRecord("class.csv", student, "5f1c09a2b7e3d411");
  // The run is the same sixteen hex digits passed as text above, here as the number the reader
  // should give.
  const std::uint64_t run = 0x5f1c09a2b7e3d411u, bank = 0xfedcba9876543210u;
  NoteBankLoaded(bank);
  // Together the four rows take each format, each level and each of the four Chosen values once. A
  // stored answer of 1 reads back as Right, 2 as FirstWrong, 3 as SecondWrong and 0 as None.
  const struct {
    const char* format;
    int level, number, storedAnswer;
    bool hint;
    int millis, levelAfter;
    Chosen chosen;
  } answers[] = {
      {"choice", 1, 1, 1, true, 6200, 2, Chosen::Right},
      {"bomber", 2, 300, 2, false, 18049, 1, Chosen::FirstWrong},
      {"submarine", 3, 17, 3, true, 0, 3, Chosen::SecondWrong},
      {"race", 4, 2, 0, false, 3600 * 1000, 4, Chosen::None},
  };
  std::vector<RowBack> written;
  // The wait stands between showing the question and recording the answer because that span is the
  // time the row holds.
  for (const auto& a : answers) {
    NoteFormat(a.format);
    NoteQuestionShown();
    platform.Wait(a.millis);
    if (a.hint) NoteHintSeen();
    RecordAnswer(a.level, a.number, a.storedAnswer, a.chosen == Chosen::Right, a.levelAfter);
    // Whole tenths, the rest dropped: 18049 ms gives 180, so the record must say 18.0 seconds. A
    // full hour gives 36000.
    written.push_back({false, student, run, bank, a.levelAfter, a.level, a.number, a.chosen, a.hint, a.millis / 100,
                       false});
  }
  // RecordRunEnd takes no arguments, so the state it reports is set first. The row read back has
  // level 3 and completed true; the columns of an answer come back as 0, None and false.
  DrillState.currentLevel = 3;
  DrillState.overallScore = 0.5;
  DrillState.allHardestDone = true;
  RecordRunEnd();
  written.push_back({true, student, run, bank, 3, 0, 0, Chosen::None, false, 0, true});

  TempDirectory dir;
  // The file the platform holds has the rows alone, so the header and its line end are put in
  // front here. If no file was written, the record is just a header and the comparison of rows
  // fails.
  const std::string path = dir.Write("class.csv", RecordHeader() + "\r\n" + platform.FileHeld("class.csv").value_or(""));
  std::vector<RowBack> read;
  Diagnostics diagnostics;
  const RecordRead record = ReadRecord(
      path,
      [&](const ResultsRow& r) -> std::optional<std::string> {
        read.push_back({r.runEnd, std::string(r.student), r.run, r.bank, r.levelAfter, r.level, r.question, r.chosen,
                        r.hint, r.tenths, r.completed});
        // Returning no reason accepts the row; a string here would turn it into a fault.
        return std::nullopt;
      },
      diagnostics);
  EXPECT_EQ(record.outcome, RecordRead::Outcome::Read) << record.message;
  EXPECT_TRUE(diagnostics.faults.empty()) << FormatFault(diagnostics.faults.front());
  EXPECT_EQ(read, written);
}

// Ties the document to RecordColumns: adding, renaming or moving a column fails here until the
// table and the example header in RESULTS.md follow.
TEST(RecordDocumentTest, ResultsMdTellsTheColumnsInTheirOrder) {
  std::ifstream file(std::string(PROGRAM_SOURCE_DIR) + "/../RESULTS.md");
  ASSERT_TRUE(file) << "RESULTS.md";
  std::vector<std::string> documented;
  bool example = false;
  // For a row starting "| `time` |" the name begins at index 3 and the closing backquote is at 7,
  // so four characters are taken. Any other table in the document whose rows start the same way
  // would be counted as columns too.
  for (std::string line; std::getline(file, line);) {
    // The columns table's rows start "| `name` |"; the example's header is its first line.
    if (line.starts_with("| `")) documented.push_back(line.substr(3, line.find('`', 3) - 3));
    if (line.starts_with("time,")) example = line == RecordHeader();
  }
  std::vector<std::string> columns;
  for (const RecordColumnLayout& column : RecordColumns) columns.emplace_back(column.name);
  EXPECT_EQ(documented, columns);
  EXPECT_TRUE(example) << "the example's header is not the record's";
}

}  // namespace
