// A second decoder for compressed lines, written from the file format
// alone and on purpose unlike the drill's: the code tree as linked nodes,
// the line first turned into a list of bits.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct ReferenceDecoding {
  std::string text;
  bool leftTable = false;  // the walk passed the last node without reaching a leaf
};

class ReferenceTree {
 public:
  // A leaf for `symbol` at node number `node`: 1 is the root, and the
  // children of node n are 2n (bit 0) and 2n + 1 (bit 1).
  void AddLeaf(int node, std::uint8_t symbol);
  ReferenceDecoding Decode(std::string_view line) const;

 private:
  struct Node {
    std::array<std::unique_ptr<Node>, 2> child;
    std::optional<std::uint8_t> symbol;
  };
  Node root_;
};
