// The drill's line decoder against the reference decoder, on any code
// tree and any line. The input is the tree's entries (node number in two
// bytes, low first, then the character), a separator, then the line.
#include <cstddef>
#include <cstdint>
#include <map>

#include "bank/decode_line.h"
#include "fuzz_support.h"
#include "reference_decoder.h"

namespace {

std::string Hex(std::string_view bytes) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    hex += Digits[static_cast<std::uint8_t>(c) >> 4];
    hex += Digits[static_cast<std::uint8_t>(c) & 15];
  }
  return hex;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> parts = SplitParts(data, size, 2);
  const std::string& entries = parts[0];
  const std::string& line = parts[1];

  // Later entries for a node replace earlier ones, as in "decodesq".
  std::map<int, std::uint8_t> table;
  for (std::size_t at = 0; at + 3 <= entries.size(); at += 3) {
    const int number = static_cast<std::uint8_t>(entries[at]) | static_cast<std::uint8_t>(entries[at + 1]) << 8;
    table[1 + number % DecodeTableSize] = static_cast<std::uint8_t>(entries[at + 2]);
  }
  DecodeTree tree;
  tree.fill(InnerNode);
  ReferenceTree reference;
  for (const auto& [node, symbol] : table) {
    tree[static_cast<std::size_t>(node)] = symbol;
    if (symbol != InnerNode) reference.AddLeaf(node, symbol);
  }

  const DecodedLine decoded = DecodeLine(tree, line);
  const ReferenceDecoding expected = reference.Decode(line);
  if (decoded.text != expected.text || decoded.leftTable != expected.leftTable) {
    Finding("line " + Hex(line) + " decodes to " + Hex(decoded.text) + (decoded.leftTable ? " (left the table)" : "") +
            ", the reference gives " + Hex(expected.text) + (expected.leftTable ? " (left the table)" : ""));
  }
  return 0;
}
