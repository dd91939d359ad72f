// The decoder against small code trees.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bank/decode_line.h"
#include "bank_test_files.h"

namespace {

using Codes = std::vector<std::pair<int, int>>;

// 0 is A, 1 is B.
const Codes TwoLeaves = {{2, 'A'}, {3, 'B'}};
// 0 is A, 10 is B, 11 is C.
const Codes ThreeLeaves = {{2, 'A'}, {6, 'B'}, {7, 'C'}};
// 0 is A, 1 is "@".
const Codes AtSignTree = {{2, 'A'}, {3, '@'}};
// 0 is A; a 1 leads into a branch that never reaches a leaf.
const Codes DeadEnd = {{2, 'A'}};

struct DecodeCase {
  const char* name;
  const Codes& codes;
  std::string compressed;
  std::string expected;
  bool leftTable = false;
};

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

TEST(DecodeLine, DecodesTheEdgeCases) {
  const Codes identity = IdentityCodes();
  const DecodeCase cases[] = {
      {"every bit from the lowest", TwoLeaves, "\x02", "ABAAAAAA"},
      {"a code across a byte boundary", ThreeLeaves, "\x80\x01", "AAAAAAACAAAAAAA"},
      {"the marker stands for 26", identity, "a\xFD\xFC\xFD\xF9\xFD\xF7" "b", "a\x1A" "b"},
      {"the reversed marker stands for 13", identity, "a\xFD\xF7\xFD\xF9\xFD\xFC" "b", "a\rb"},
      {"26 under another tree", TwoLeaves, "\xFD\xFC\xFD\xF9\xFD\xF7", "ABABBAAA"},
      {"FD with four bytes after it", identity, "a\xFD\xFC\xFD\xF9\xFD", "a\xFD\xFC\xFD\xF9\xFD"},
      {"FD starting neither sequence", identity, "\xFD" "abcde", "\xFD" "abcde"},
      {"@ and the 19 after it", identity, "ab@1234567890123456789cd", "abcd"},
      {"@ near the end", identity, "ab@12345", "ab"},
      {"every @", identity, "a@1234567890123456789b@12", "ab"},
      // 29 zero bytes give 232 A's; 0x04 puts "@" at 235; two more zero bytes run to 256.
      {"248 cut before the @ rule", AtSignTree, std::string(29, '\0') + "\x04" + std::string(2, '\0'),
       Repeat('A', 234)},
      // The line is cut to 248 bytes first, so the marker at 246 is left with two bytes after it.
      {"the line cut before its escapes", identity, Repeat('x', 245) + "\xFD\xFC\xFD\xF9\xFD\xF7",
       Repeat('x', 245) + "\xFD\xFC\xFD"},
      {"a walk past the table's last node", DeadEnd, std::string("\x00\xFF\xFF\x00", 4), "AAAAAAAA", true},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedLine decoded = DecodeLine(DecodeTreeOf(c.codes), c.compressed);
    EXPECT_EQ(decoded.text, c.expected);
    EXPECT_EQ(decoded.leftTable, c.leftTable);
  }
}

TEST(DecodeLine, LeftoverBitsAreDroppedAndTheNextLineStartsAtTheRoot) {
  const DecodeTree tree = DecodeTreeOf(ThreeLeaves);
  EXPECT_EQ(DecodeLine(tree, "\x80").text, "AAAAAAA");   // the last bit left the walk at an inner node
  EXPECT_EQ(DecodeLine(tree, "\x01").text, "BAAAAAA");  // from the root, 1 then 0 is B
}

}  // namespace
