// Reading decodesq: what it stores, and the files it refuses.
#include <optional>
#include <string>

#include "bank/decode_table.h"
#include "bank_test_files.h"
#include "fixture_bank.h"

namespace {

using DecodeTableTest = MemoryBankTest;

TEST_F(DecodeTableTest, StoresEachEntryAndLeavesTheRestInner) {
  // Words after a number are skipped; a later entry for a node wins; only
  // the low eight bits of a character code count (321 is 256 + 65).
  PutBankFile("decodesq", DosLines({"12345 ignored", "4 entries", "2", "66", "3 node three", "67", "2",
                                  "321", "15370", "90"}));
  DecodeTable.fill('x');
  ASSERT_TRUE(LoadDecodeTable());
  EXPECT_EQ(DecodeTable[2], 'A');
  EXPECT_EQ(DecodeTable[3], 'C');
  EXPECT_EQ(DecodeTable[15370], 'Z');
  EXPECT_EQ(DecodeTable[1], InnerNode);
  EXPECT_EQ(DecodeTable[4], InnerNode);
}

TEST_F(DecodeTableTest, ALeafBelowInnerNodesIsEnoughEvenWithUnreachableOnes) {
  // Node 1 is the root and node 6 sits below the leaf at 3: neither is
  // reached, but the leaf at 2 is.
  PutBankFile("decodesq", DecodeTableText({{1, 65}, {3, 66}, {6, 67}, {2, 68}}));
  ASSERT_TRUE(LoadDecodeTable());
  EXPECT_EQ(DecodeTable[2], 'D');
}

// Every fault is returned as Malformed with "path:line: reason", the line being
// where the fault is or, for a file cut short, the first line missing.
TEST_F(DecodeTableTest, RefusesBrokenFilesNamingTheLine) {
  struct Case {
    std::string file;
    int line;
    std::string reason;
  };
  const std::string cut = DecodeTableText(5, {{2, 65}, {3, 66}});
  const Case cases[] = {
      {DecodeTableText({{2, 65}, {0, 66}}), 5, "node number 0 is outside 1..15370"},
      {DecodeTableText({{15371, 65}}), 3, "node number 15371 is outside 1..15370"},
      {DecodeTableText({{-2, 65}}), 3, "node number -2 is outside 1..15370"},
      // Past the end every number reads as 0; without its last line end the
      // file still misses line 7, not line 6.
      {cut, 7, "ends after 2 of its 5 entries"},
      {cut.substr(0, cut.size() - 2), 7, "ends after 2 of its 5 entries"},
      {"", 1, "ends before its count of entries"},
      {DosLines({"0"}), 2, "ends before its count of entries"},
      {DecodeTableText(0, {{2, 65}}), 2, "the count of entries is 0; it must be 1 or more"},
      {DecodeTableText(-3, {{2, 65}}), 2, "the count of entries is -3; it must be 1 or more"},
      {DecodeTableText({{2, InnerNode}, {3, InnerNode}}), 2, "no entry is a leaf a code can reach (code 96 is inner)"},
      {DecodeTableText({{1, 65}}), 2, "no entry is a leaf a code can reach (code 96 is inner)"},
      {"0\n2\n2\n65\n3\n66\n", 1, "a line ends in a line feed without a carriage return"},
      {DosLines({"0", "2", "2"}) + "65\n3\r\n66\r\n", 4, "a line ends in a line feed without a carriage return"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason + " at line " + std::to_string(c.line));
    PutBankFile("decodesq", c.file);
    const BankResult<LoadedDecodeTable> loaded = LoadDecodeTable();
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.Fault().kind, BankFault::Kind::Malformed);
    EXPECT_EQ(FaultText(loaded.Fault()), "decodesq:" + std::to_string(c.line) + ": " + c.reason);
    EXPECT_LE(MessageWidth("drillrun: " + FaultText(loaded.Fault())), LineWidth);
  }
}

}  // namespace
