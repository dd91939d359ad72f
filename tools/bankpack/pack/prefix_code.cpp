#include "bankpack/pack/prefix_code.h"

#include <algorithm>
#include <vector>

namespace {

// A package of the package-merge method: its weight and how many times each
// symbol (by its place in the sorted symbol list) occurs in it.
struct Package {
  std::uint64_t weight = 0;
  std::vector<std::uint8_t> occurrences;
};

Package Combine(const Package& first, const Package& second) {
  Package combined{first.weight + second.weight, first.occurrences};
  for (std::size_t i = 0; i < combined.occurrences.size(); ++i) {
    combined.occurrences[i] = static_cast<std::uint8_t>(combined.occurrences[i] + second.occurrences[i]);
  }
  return combined;
}

// Code lengths (at most maxLength) for weights sorted in rising order, by
// package-merge; needs at least two weights. On equal weights the single
// symbols come before packages, so the result never depends on chance.
std::vector<int> LimitedCodeLengths(const std::vector<std::uint64_t>& weights, int maxLength) {
  const std::size_t count = weights.size();
  std::vector<Package> leaves;
  for (std::size_t i = 0; i < count; ++i) {
    Package leaf{weights[i], std::vector<std::uint8_t>(count, 0)};
    leaf.occurrences[i] = 1;
    leaves.push_back(std::move(leaf));
  }
  std::vector<Package> list = leaves;
  for (int level = 1; level < maxLength; ++level) {
    std::vector<Package> packages;
    for (std::size_t i = 0; i + 1 < list.size(); i += 2) packages.push_back(Combine(list[i], list[i + 1]));
    std::vector<Package> merged;
    std::merge(leaves.begin(), leaves.end(), packages.begin(), packages.end(), std::back_inserter(merged),
               [](const Package& a, const Package& b) { return a.weight < b.weight; });
    list = std::move(merged);
  }
  std::vector<int> lengths(count, 0);
  for (std::size_t i = 0; i < 2 * count - 2; ++i) {
    for (std::size_t symbol = 0; symbol < count; ++symbol) lengths[symbol] += list[i].occurrences[symbol];
  }
  return lengths;
}

}  // namespace

PrefixCode BuildPrefixCode(const SymbolCounts& counts) {
  std::vector<std::uint8_t> symbols;
  for (int byte = 0; byte < 256; ++byte) {
    if (counts[byte] > 0) symbols.push_back(static_cast<std::uint8_t>(byte));
  }
  std::stable_sort(symbols.begin(), symbols.end(),
                   [&](std::uint8_t a, std::uint8_t b) { return counts[a] < counts[b]; });

  PrefixCode code;
  if (symbols.empty()) return code;
  if (symbols.size() == 1) {
    code.length[symbols.front()] = 1;
    return code;
  }
  std::vector<std::uint64_t> weights;
  for (std::uint8_t symbol : symbols) weights.push_back(counts[symbol]);
  const std::vector<int> lengths = LimitedCodeLengths(weights, MaxCodeLength);
  for (std::size_t i = 0; i < symbols.size(); ++i) code.length[symbols[i]] = lengths[i];

  // Canonical values, longest codes first from value 0; a step to a shorter
  // length rounds the next value up to that length.
  std::stable_sort(symbols.begin(), symbols.end(), [&](std::uint8_t a, std::uint8_t b) {
    return code.length[a] != code.length[b] ? code.length[a] > code.length[b] : a < b;
  });
  std::uint32_t next = 0;
  int currentLength = code.length[symbols.front()];
  for (std::uint8_t symbol : symbols) {
    const int shorter = currentLength - code.length[symbol];
    if (shorter > 0) {
      next = (next + (1u << shorter) - 1) >> shorter;
      currentLength = code.length[symbol];
    }
    code.value[symbol] = next++;
  }
  return code;
}

int LeafNode(const PrefixCode& code, std::uint8_t symbol) {
  return (1 << code.length[symbol]) + static_cast<int>(code.value[symbol]);
}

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
