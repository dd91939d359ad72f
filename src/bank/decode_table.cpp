#include "bank/decode_table.h"

#include <limits>

#include "bank/data_files.h"

DecodeTree DecodeTable{};

namespace {


// A node number outside the table would put a leaf where no walk can reach
// it, or write past the table; a file that ends early delivers zeros.
void CheckNodeNumber(const DataFile& file, std::int32_t node, int line, std::int32_t entry,
                     std::int32_t entryCount) {
  if (node >= 1 && node <= DecodeTableSize) return;
  if (node == 0 && file.AtEnd()) {
    EndWithMalformedData(file, "ends after " + std::to_string(entry - 1) + " of its " +
                                   std::to_string(entryCount) + " entries");
  }
  EndWithMalformedLine(file, line,
                       "node number " + std::to_string(node) + " is outside 1.." +
                           std::to_string(DecodeTableSize));
}

}  // namespace

void LoadDecodeTable() {
  DataFile file = OpenDataFile(DecodeTableFileName, MaxDecodeTableFileBytes);
  DecodeTable = ReadDecodeTable(file);
}

DecodeTree ReadDecodeTable(DataFile& file) {
  DecodeTree tree;
  file.ReadNumber();  // a leading number the format carries but nothing uses
  file.SkipLine();
  const std::int32_t entryCount = file.ReadNumber();
  file.SkipLine();
  tree.fill(InnerNode);
  for (std::int32_t entry = 1; entry <= entryCount; ++entry) {
    const std::int32_t node = file.ReadNumber();
    CheckNodeNumber(file, node, file.LineNumber(), entry, entryCount);
    file.SkipLine();
    const std::int32_t code = file.ReadNumber();
    file.SkipLine();
    tree[static_cast<std::size_t>(node)] = static_cast<std::uint8_t>(code & 0xFF);
  }
  return tree;
}
