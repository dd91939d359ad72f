// Reading decodesq: what it stores, and the files it refuses.
#include <string>

#include "bank/data_files.h"
#include "bank/decode_table.h"
#include "bank_test_files.h"
#include "fixture_bank.h"

namespace {

class DecodeTableTest : public DataDirectoryTest {
 protected:
  std::string Path() const { return (dir / "decodesq").string(); }
};

TEST_F(DecodeTableTest, StoresEachEntryAndLeavesTheRestInner) {
  // Words after a number are skipped; a later entry for a node wins; only
  // the low eight bits of a character code count (321 is 256 + 65).
  dir.Write("decodesq", DosLines({"12345 ignored", "4 entries", "2", "66", "3 node three", "67", "2",
                                  "321", "15370", "90"}));
  DecodeTable.fill('x');
  LoadDecodeTable();
  EXPECT_EQ(DecodeTable[2], 'A');
  EXPECT_EQ(DecodeTable[3], 'C');
  EXPECT_EQ(DecodeTable[15370], 'Z');
  EXPECT_EQ(DecodeTable[1], InnerNode);
  EXPECT_EQ(DecodeTable[4], InnerNode);
}

TEST_F(DecodeTableTest, ACountOfZeroOrLessReadsNoEntry) {
  for (const char* count : {"0", "-3"}) {
    SCOPED_TRACE(count);
    dir.Write("decodesq", DosLines({"0", count, "2", "65"}));
    LoadDecodeTable();
    EXPECT_EQ(DecodeTable[2], InnerNode);
  }
}

TEST_F(DecodeTableTest, RefusesNodeNumbersOutsideTheTable) {
  struct Case {
    std::string file;
    std::string message;
  };
  const Case cases[] = {
      {DecodeTableText({{2, 65}, {0, 66}}), "drillrun: " + Path() + ":5: node number 0 is outside 1..15370"},
      {DecodeTableText({{15371, 65}}), "drillrun: " + Path() + ":3: node number 15371 is outside 1..15370"},
      {DecodeTableText({{-2, 65}}), "drillrun: " + Path() + ":3: node number -2 is outside 1..15370"},
      // Past the end every number reads as 0.
      {DecodeTableText(5, {{2, 65}, {3, 66}}), "drillrun: " + Path() + ": ends after 2 of its 5 entries"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    dir.Write("decodesq", c.file);
    const ProgramEnd end = RunToProgramEnd(LoadDecodeTable);
    EXPECT_EQ(end.exitCode, MalformedDataFile);
    EXPECT_EQ(end.message, c.message);
  }
}

}  // namespace
