#include "bankpack/line_decoder.h"

#include <algorithm>

#include "bank/question_bank.h"

namespace {

bool SequenceAt(std::string_view line, std::size_t i, const std::array<std::uint8_t, 6>& sequence) {
  for (std::size_t k = 1; k < sequence.size(); ++k) {
    if (static_cast<std::uint8_t>(line[i + k]) != sequence[k]) return false;
  }
  return true;
}

// The byte at position i as the decoder sees it; i moves past what was taken.
std::uint8_t TakeByte(std::string_view line, std::size_t& i) {
  const auto byte = static_cast<std::uint8_t>(line[i]);
  if (byte == EscapeFor26[0] && i + 5 < line.size()) {
    if (SequenceAt(line, i, EscapeFor26)) {
      i += 6;
      return 26;
    }
    if (SequenceAt(line, i, EscapeFor13)) {
      i += 6;
      return 13;
    }
  }
  ++i;
  return byte;
}

}  // namespace

DecodeTree BuildDecodeTree(const PrefixCode& code) {
  DecodeTree tree;
  tree.fill(InnerNode);
  for (int symbol = 0; symbol < 256; ++symbol) {
    const auto byte = static_cast<std::uint8_t>(symbol);
    // A leaf past the table would be lost to the drill; leaving it out here
    // makes every line that needs it fail its read-back.
    if (code.Has(byte) && LeafNode(code, byte) <= DecodeTableSize) tree[LeafNode(code, byte)] = byte;
  }
  return tree;
}

std::string UnfoldEscapes(std::string_view line) {
  std::string bytes;
  for (std::size_t i = 0; i < line.size();) bytes.push_back(static_cast<char>(TakeByte(line, i)));
  return bytes;
}

std::optional<std::string> DecodePackedLine(const DecodeTree& tree, std::string_view line) {
  line = line.substr(0, std::min(line.size(), MaxReadLength));
  std::string output;
  std::size_t node = 1;
  for (std::size_t i = 0; i < line.size();) {
    const std::uint8_t byte = TakeByte(line, i);
    for (int bit = 0; bit < 8; ++bit) {
      node = 2 * node + ((byte >> bit) & 1u);
      if (node > static_cast<std::size_t>(DecodeTableSize)) return std::nullopt;
      if (tree[node] != InnerNode) {
        if (output.size() < MaxDecodedLength) output.push_back(static_cast<char>(tree[node]));
        node = 1;
      }
    }
  }
  for (std::size_t cut = output.find(CutMarker); cut != std::string::npos; cut = output.find(CutMarker)) {
    output.erase(cut, 1 + CutLength);
  }
  return output;
}
