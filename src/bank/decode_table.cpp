#include "bank/decode_table.h"

#include <limits>
#include <string>

#include "bank/data_files.h"

DecodeTree DecodeTable{};

namespace {

// The rest of a number's line. A line feed in it means the file's lines end
// without carriage returns, so every number after the first would be skipped.
void SkipRestOfLine(DataFile& file) {
  const int line = file.LineNumber();
  if (file.ReadLine().find('\n') != std::string::npos) {
    EndWithMalformedLine(file, line, "a line ends in a line feed without a carriage return");
  }
}

// A node number outside the table would put a leaf where no walk can reach
// it, or write past the table; a file that ends early delivers zeros.
void CheckNodeNumber(const DataFile& file, std::int32_t node, std::int32_t entry, std::int32_t entryCount) {
  if (node >= 1 && node <= DecodeTableSize) return;
  if (node == 0 && file.AtEnd()) {
    EndWithMalformedLine(file, file.LineNumber(),
                         "ends after " + std::to_string(entry - 1) + " of its " +
                             std::to_string(entryCount) + " entries");
  }
  EndWithMalformedLine(file, file.LineNumber(),
                       "node number " + std::to_string(node) + " is outside 1.." + std::to_string(DecodeTableSize));
}

// A walk starts at the root's children and stops at the first leaf, so a
// leaf counts only below inner nodes.
bool HasReachableLeaf(const DecodeTree& tree) {
  for (std::size_t node = 2; node < tree.size(); ++node) {
    if (tree[node] == InnerNode) continue;
    std::size_t parent = node / 2;
    while (parent > 1 && tree[parent] == InnerNode) parent /= 2;
    if (parent == 1) return true;
  }
  return false;
}

}  // namespace

void LoadDecodeTable() {
  DataFile file = OpenDataFile(DecodeTableFileName, MaxDecodeTableFileBytes);
  DecodeTable = ReadDecodeTable(file);
}

DecodeTree ReadDecodeTable(DataFile& file) {
  DecodeTree tree;
  file.ReadNumber();  // a leading number the format carries but nothing uses
  SkipRestOfLine(file);
  if (file.AtEnd()) EndWithMalformedLine(file, file.LineNumber(), "ends before its count of entries");
  const std::int32_t entryCount = file.ReadNumber();
  const int countLine = file.LineNumber();
  // With no entry every text would decode to nothing: a drill of blank questions.
  if (entryCount <= 0) {
    EndWithMalformedLine(file, countLine,
                         "the count of entries is " + std::to_string(entryCount) + "; it must be 1 or more");
  }
  SkipRestOfLine(file);
  tree.fill(InnerNode);
  for (std::int32_t entry = 1; entry <= entryCount; ++entry) {
    const std::int32_t node = file.ReadNumber();
    CheckNodeNumber(file, node, entry, entryCount);
    SkipRestOfLine(file);
    const std::int32_t code = file.ReadNumber();
    SkipRestOfLine(file);
    tree[static_cast<std::size_t>(node)] = static_cast<std::uint8_t>(code & 0xFF);
  }
  if (!HasReachableLeaf(tree)) {
    EndWithMalformedLine(file, countLine, "no entry is a leaf a code can reach (code 96 is inner)");
  }
  return tree;
}
