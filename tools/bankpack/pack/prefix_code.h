// The prefix code the bank is packed with: a Huffman code limited to the
// depth the drill's decode table holds.
#pragma once

#include <array>
#include <cstdint>

#include "bank/decode_table.h"

// No code is longer, so every leaf lies at a node number the table holds.
constexpr int MaxCodeLength = 13;

struct PrefixCode {
  // A symbol's code is the `length` low bits of `value`, its first bit the
  // highest; length 0 means the byte is not a symbol.
  std::array<int, 256> length{};
  std::array<std::uint32_t, 256> value{};

  bool Has(std::uint8_t symbol) const { return length[symbol] > 0; }
};

using SymbolCounts = std::array<std::uint64_t, 256>;

// A code for every byte with a count above zero, optimal among the codes no
// longer than MaxCodeLength. Ties are broken by byte value, so the same
// counts always give the same code. The longest codes get the smallest
// values, which keeps the deepest leaves at the lowest node numbers.
PrefixCode BuildPrefixCode(const SymbolCounts& counts);

// The node number of a symbol's leaf: root 1, the children of node n are
// 2n (bit 0) and 2n + 1 (bit 1).
int LeafNode(const PrefixCode& code, std::uint8_t symbol);

// The decode table "decodesq" describes for the code: a symbol at each
// leaf, the inner node mark everywhere else.
DecodeTree BuildDecodeTree(const PrefixCode& code);
