#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "bank/decode_line.h"
#include "bankpack/pack/line_encoder.h"
#include "bankpack/pack/prefix_code.h"

namespace {

struct CodeWord {
  char symbol;
  std::uint32_t value;
  int length;
};

PrefixCode MakeCode(std::initializer_list<CodeWord> words) {
  PrefixCode code;
  for (const CodeWord& word : words) {
    code.length[static_cast<std::uint8_t>(word.symbol)] = word.length;
    code.value[static_cast<std::uint8_t>(word.symbol)] = word.value;
  }
  return code;
}

std::string Bytes(std::initializer_list<int> bytes) {
  std::string text;
  for (int byte : bytes) text.push_back(static_cast<char>(byte));
  return text;
}

// Eight-bit codes whose bits, packed from the lowest bit up, give the bytes
// FD, FC, F9 and F7: "abacad" packed plainly is the escape sequence for 26.
constexpr CodeWord CodeForFD{'a', 0xBF, 8}, CodeForFC{'b', 0x3F, 8}, CodeForF9{'c', 0x9F, 8}, CodeForF7{'d', 0xEF, 8};

TEST(LineEncoder, PacksCodesFromTheLowestBitAcrossBytes) {
  const PrefixCode code = MakeCode({{'a', 0, 1}, {'b', 2, 2}, {'c', 6, 3}, {'d', 7, 3}});
  const DecodeTree tree = BuildDecodeTree(code);
  const LineEncoding encoding = EncodeLine(code, tree, "abc", false, 66);
  // 0, 10, 110 -> bits 0 1 0 1 1 0 then two filler bits that lead into the tree: 1 1.
  ASSERT_EQ(encoding.outcome, LineEncoding::Outcome::Packed);
  EXPECT_EQ(encoding.line, Bytes({0b11011010}));
  EXPECT_EQ(DecodeLine(tree, encoding.line).text, "abc");
}

TEST(LineEncoder, EscapesBytes13And26) {
  // Codes that pack to the raw bytes 0D and 1A.
  const PrefixCode code = MakeCode({{'r', 0xB0, 8}, {'s', 0x58, 8}, {'t', 0x00, 8}});
  const DecodeTree tree = BuildDecodeTree(code);
  const LineEncoding encoding = EncodeLine(code, tree, "rst", false, 66);
  ASSERT_EQ(encoding.outcome, LineEncoding::Outcome::Packed);
  EXPECT_EQ(encoding.line, Bytes({0xFD, 0xF7, 0xFD, 0xF9, 0xFD, 0xFC, 0xFD, 0xFC, 0xFD, 0xF9, 0xFD, 0xF7, 0x00}));
  EXPECT_EQ(DecodeLine(tree, encoding.line).text, "rst");
  // Each escape counts six bytes against the field.
  EXPECT_EQ(EncodeLine(code, tree, "rst", false, 12).outcome, LineEncoding::Outcome::TooLong);
}

TEST(LineEncoder, NeverWritesAnEscapeSequenceItDoesNotMean) {
  const std::string text = "abacad";
  const PrefixCode withoutMarker = MakeCode({CodeForFD, CodeForFC, CodeForF9, CodeForF7});
  EXPECT_EQ(EncodeLine(withoutMarker, BuildDecodeTree(withoutMarker), text, false, 66).outcome,
            LineEncoding::Outcome::NeedsCutMarker);

  // With a 3-bit cut marker and a 3-bit filler character in front, the codes
  // move to other bit positions and the sequence disappears.
  const PrefixCode code = MakeCode({CodeForFD, CodeForFC, CodeForF9, CodeForF7, {'@', 2, 3}, {'p', 3, 3}});
  const DecodeTree tree = BuildDecodeTree(code);
  const LineEncoding encoding = EncodeLine(code, tree, text, false, 66);
  ASSERT_EQ(encoding.outcome, LineEncoding::Outcome::Packed);
  EXPECT_EQ(UnfoldEscapes(encoding.line).size(), encoding.line.size());
  EXPECT_EQ(DecodeLine(tree, encoding.line).text, text);

  // When every code is eight bits long nothing can move them: a fault, not a wrong line.
  const PrefixCode byteCodes = MakeCode({CodeForFD, CodeForFC, CodeForF9, CodeForF7, {'@', 0x40, 8}, {'p', 0x41, 8}});
  EXPECT_EQ(EncodeLine(byteCodes, BuildDecodeTree(byteCodes), text, false, 66).outcome,
            LineEncoding::Outcome::Unpackable);
}

TEST(LineEncoder, HintLineNeverStartsWithSlashStar) {
  // x and y pack to the bytes "/" and "*".
  const PrefixCode code = MakeCode({{'x', 0xF4, 8}, {'y', 0x54, 8}, {'@', 4, 3}, {'p', 5, 3}});
  const DecodeTree tree = BuildDecodeTree(code);
  EXPECT_EQ(EncodeLine(code, tree, "xy", false, 66).line, "/*");
  const LineEncoding hint = EncodeLine(code, tree, "xy", true, 206);
  ASSERT_EQ(hint.outcome, LineEncoding::Outcome::Packed);
  EXPECT_FALSE(hint.line.starts_with("/*"));
  EXPECT_EQ(DecodeLine(tree, hint.line).text, "xy");
}

TEST(LineEncoder, NoLineStartsWithALineFeed) {
  // n packs to the byte 0A, which the reader would take for the end of the line before.
  const PrefixCode code = MakeCode({{'n', 0x50, 8}, {'@', 4, 3}, {'p', 5, 3}});
  const DecodeTree tree = BuildDecodeTree(code);
  const LineEncoding encoding = EncodeLine(code, tree, "nn", false, 66);
  ASSERT_EQ(encoding.outcome, LineEncoding::Outcome::Packed);
  EXPECT_NE(encoding.line.front(), '\n');
  EXPECT_EQ(DecodeLine(tree, encoding.line).text, "nn");
}

TEST(LineEncoder, FillerBitsDecodeToNothing) {
  // No code is longer than the seven filler bits after "a", so only the cut
  // marker at the end can swallow what they decode to.
  const PrefixCode shortCodes = MakeCode({{'a', 0, 1}, {'b', 2, 2}, {'c', 3, 2}});
  EXPECT_EQ(EncodeLine(shortCodes, BuildDecodeTree(shortCodes), "a", false, 66).outcome,
            LineEncoding::Outcome::NeedsCutMarker);
  const PrefixCode code = MakeCode({{'a', 0, 1}, {'b', 2, 2}, {'@', 3, 2}});
  const DecodeTree tree = BuildDecodeTree(code);
  const LineEncoding encoding = EncodeLine(code, tree, "ab", false, 66);
  ASSERT_EQ(encoding.outcome, LineEncoding::Outcome::Packed);
  EXPECT_EQ(DecodeLine(tree, encoding.line).text, "ab");
}

}  // namespace
