/*
 * Decodes a line in separate passes: escapes are resolved and the bytes spread into bits, the bits
 * are walked through the tree, and cuts are applied to the finished text. The leaves must be added
 * first; decoding leaves the tree unchanged, so one tree serves any number of lines.
 */
#include "reference_decoder.h"

#include <vector>

namespace {

constexpr long LastNode = 15370;
constexpr std::size_t LongestText = 248;
constexpr std::uint8_t EscapeStart = 0xFD;
constexpr std::array<std::uint8_t, 5> StandsFor26 = {0xFC, 0xFD, 0xF9, 0xFD, 0xF7};
constexpr std::array<std::uint8_t, 5> StandsFor13 = {0xF7, 0xFD, 0xF9, 0xFD, 0xFC};

bool Follows(const std::vector<std::uint8_t>& bytes, std::size_t at, const std::array<std::uint8_t, 5>& tail) {
  for (std::size_t k = 0; k < tail.size(); ++k) {
    if (bytes[at + 1 + k] != tail[k]) return false;
  }
  return true;
}

// Each escape sequence as the one byte it stands for, then every byte's bits, lowest first.
std::vector<int> Bits(std::string_view line) {
  const std::string_view taken = line.substr(0, LongestText);
  const std::vector<std::uint8_t> bytes(taken.begin(), taken.end());
  std::vector<int> bits;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    std::uint8_t byte = bytes[at];
    // An escape counts only if all six of its bytes lie within the first 248; a partial or unknown
    // one is taken byte by byte.
    if (byte == EscapeStart && at + 5 < bytes.size()) {
      if (Follows(bytes, at, StandsFor26)) {
        byte = 26;
        at += 5;
      } else if (Follows(bytes, at, StandsFor13)) {
        byte = 13;
        at += 5;
      }
    }
    for (int bit = 0; bit < 8; ++bit) bits.push_back((byte >> bit) & 1);
  }
  return bits;
}

// Left to right: an "@" drops itself and the 19 characters after it.
std::string WithoutCuts(const std::string& text) {
  std::string kept;
  std::size_t skip = 0;
  // An "@" among the skipped characters is dropped like the others and starts no new cut.
  for (const char c : text) {
    if (skip > 0) {
      --skip;
    } else if (c == '@') {
      skip = 19;
    } else {
      kept.push_back(c);
    }
  }
  return kept;
}

}  // namespace

void ReferenceTree::AddLeaf(int node, std::uint8_t symbol) {
  // The bits below the highest set one are the path from the root: node 6 is binary 110, so depth
  // is 2 and the walk takes child 1, then child 0.
  int depth = 0;
  while ((node >> (depth + 1)) != 0) ++depth;
  Node* at = &root_;
  for (int step = depth - 1; step >= 0; --step) {
    std::unique_ptr<Node>& next = at->child[(node >> step) & 1];
    if (!next) next = std::make_unique<Node>();
    at = next.get();
  }
  at->symbol = symbol;
}

ReferenceDecoding ReferenceTree::Decode(std::string_view line) const {
  ReferenceDecoding decoding;
  std::string text;
  const Node* at = &root_;  // null once the walk is below every leaf
  long number = 1;
  for (const int bit : Bits(line)) {
    // The number grows even where the tree has no node, so a walk that meets no leaf passes the
    // last node after 13 or 14 bits.
    number = 2 * number + bit;
    if (number > LastNode) {
      decoding.leftTable = true;
      break;
    }
    at = at != nullptr ? at->child[bit].get() : nullptr;
    if (at != nullptr && at->symbol) {
      // Beyond 248 characters the walk continues without storing, so it can still leave the table.
      // Characters cut later count towards the limit.
      if (text.size() < LongestText) text.push_back(static_cast<char>(*at->symbol));
      at = &root_;
      number = 1;
    }
  }
  decoding.text = WithoutCuts(text);
  return decoding;
}
