#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bankpack/pack/bank_packer.h"
#include "bankpack/pack/prefix_code.h"
#include "console/utf8.h"
#include "packer_test_support.h"

namespace {

int Depth(int node) {
  int depth = 0;
  while (node > 1) node /= 2, ++depth;
  return depth;
}

// The leaves form a complete prefix code inside the drill's table: no leaf
// lies below another, every path ends in a leaf, and none lies deeper than
// 13 bits or past node 15370. Returns the deepest leaf's depth.
int ExpectSoundTree(const std::vector<int>& leaves) {
  std::vector<int> sorted = leaves;
  std::sort(sorted.begin(), sorted.end());
  double kraft = 0;
  int deepest = 0;
  for (int node : leaves) {
    EXPECT_GE(node, 2);
    EXPECT_LE(node, DecodeTableSize);
    EXPECT_LE(Depth(node), MaxCodeLength);
    for (int ancestor = node / 2; ancestor >= 1; ancestor /= 2) {
      EXPECT_FALSE(std::binary_search(sorted.begin(), sorted.end(), ancestor)) << node << " lies below " << ancestor;
    }
    kraft += 1.0 / static_cast<double>(1 << Depth(node));
    deepest = std::max(deepest, Depth(node));
  }
  EXPECT_DOUBLE_EQ(kraft, 1.0);
  return deepest;
}

TEST(PrefixCode, IsAnOptimalHuffmanCodeWhenTheLimitDoesNotBind) {
  SymbolCounts counts{};
  counts['a'] = 8, counts['b'] = 4, counts['c'] = 2, counts['d'] = 1, counts['e'] = 1;
  const PrefixCode code = BuildPrefixCode(counts);
  EXPECT_EQ(code.length['a'], 1);
  EXPECT_EQ(code.length['b'], 2);
  EXPECT_EQ(code.length['c'], 3);
  EXPECT_EQ(code.length['d'], 4);
  EXPECT_EQ(code.length['e'], 4);
  EXPECT_FALSE(code.Has('f'));
  // The longest codes take the smallest values.
  EXPECT_EQ(code.value['d'], 0u);
  EXPECT_EQ(code.value['e'], 1u);
  EXPECT_EQ(LeafNode(code, 'd'), 16);
}

TEST(PrefixCode, SkewedCountsStayWithinThirteenBitsAndTheTable) {
  // Fibonacci counts drive an unlimited Huffman code as deep as there are symbols.
  SymbolCounts counts{};
  std::uint64_t previous = 1, current = 1;
  for (int symbol = 'A'; symbol < 'A' + 40; ++symbol) {
    counts[symbol] = current;
    const std::uint64_t next = previous + current;
    previous = current, current = next;
  }
  for (int symbol = 0x80; symbol < 0x100; ++symbol) counts[symbol] = 1;
  const PrefixCode code = BuildPrefixCode(counts);
  std::vector<int> leaves;
  for (int symbol = 0; symbol < 256; ++symbol) {
    if (counts[symbol] > 0) {
      ASSERT_TRUE(code.Has(static_cast<std::uint8_t>(symbol)));
      leaves.push_back(LeafNode(code, static_cast<std::uint8_t>(symbol)));
    }
  }
  EXPECT_EQ(ExpectSoundTree(leaves), MaxCodeLength);
  // The most frequent symbol still gets a short code.
  EXPECT_LE(code.length['A' + 39], 2);
}

TEST(PrefixCode, SameCountsGiveTheSameCode) {
  SymbolCounts counts{};
  for (int symbol = 'a'; symbol <= 'y'; ++symbol) counts[symbol] = 5;  // all tied
  counts[' '] = 40;
  const PrefixCode first = BuildPrefixCode(counts);
  const PrefixCode second = BuildPrefixCode(counts);
  EXPECT_EQ(first.length, second.length);
  EXPECT_EQ(first.value, second.value);
}

// A whole bank of many distinct characters with very skewed frequencies:
// the packed table stays inside the drill's limits and every line reads back.
TEST(PrefixCode, SkewedBankPacksWithinTheLimits) {
  const std::string pool =
      "abcdefghijklmnopqrstuvwxy0123456789ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»"
      "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■";
  std::vector<std::string> characters;
  for (std::size_t position = 0; position < pool.size();) {
    const Utf8Char next = NextUtf8Char(pool, position);
    characters.push_back(pool.substr(position, next.length));
    position += next.length;
  }
  // The first 22 characters get Fibonacci counts, the rest occur once.
  std::vector<std::uint64_t> remaining(characters.size(), 1);
  std::uint64_t previous = 1, current = 1;
  for (std::size_t i = 0; i < 22; ++i) {
    remaining[i] = current;
    const std::uint64_t next = previous + current;
    previous = current, current = next;
  }
  // Texts of at most 32 characters fit every field even at 13 bits a character.
  std::vector<std::string> texts(1);
  std::size_t inText = 0;
  for (bool any = true; any;) {
    any = false;
    for (std::size_t i = 0; i < characters.size(); ++i) {
      if (remaining[i] == 0) continue;
      --remaining[i];
      any = true;
      if (inText == 32) texts.emplace_back(), inText = 0;
      texts.back() += characters[i];
      ++inText;
    }
  }
  while (texts.size() % (FieldCount * LevelCount) != 0) texts.push_back("x");

  const char* prefixes[FieldCount] = {"Q: ", "A: ", "W: ", "W: ", "H: "};
  std::array<std::string, LevelCount> sourceTexts;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::size_t question = i / FieldCount;
    sourceTexts[question % LevelCount] += prefixes[i % FieldCount] + texts[i] + "\n";
  }
  const std::array<SourceFile, LevelCount> sources = packer_test::Sources(sourceTexts);
  const PackedBank bank = PackSources(sources);
  ASSERT_TRUE(bank.Packed()) << FormatFault(bank.diagnostics.faults.front());

  std::vector<int> leaves;
  const DecodeTree tree = packer_test::LoadedTree(bank.files[0]);
  for (int node = 1; node <= DecodeTableSize; ++node) {
    if (tree[node] != InnerNode) leaves.push_back(node);
  }
  EXPECT_GE(leaves.size(), characters.size());
  EXPECT_EQ(ExpectSoundTree(leaves), MaxCodeLength);
  packer_test::ExpectBankReadsBack(bank, sources);
}

}  // namespace
