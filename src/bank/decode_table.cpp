#include "bank/decode_table.h"

#include <limits>

#include "bank/data_files.h"

DecodeTree DecodeTable{};

namespace {

// The longest whole number the reader takes, a sign and ten digits, and its line end.
constexpr std::size_t LongestNumberLine = 1 + (std::numeric_limits<std::int32_t>::digits10 + 1) + LineEnd.size();
// The longest "decodesq" a full table needs: its two leading lines and two
// for each node, every one a longest number.
constexpr std::size_t MaxDecodeTableFileBytes = (2 + 2 * std::size_t{DecodeTableSize}) * LongestNumberLine;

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
  file.ReadNumber();  // a leading number the format carries but nothing uses
  file.SkipLine();
  const std::int32_t entryCount = file.ReadNumber();
  file.SkipLine();
  DecodeTable.fill(InnerNode);
  for (std::int32_t entry = 1; entry <= entryCount; ++entry) {
    const std::int32_t node = file.ReadNumber();
    CheckNodeNumber(file, node, file.LineNumber(), entry, entryCount);
    file.SkipLine();
    const std::int32_t code = file.ReadNumber();
    file.SkipLine();
    DecodeTable[static_cast<std::size_t>(node)] = static_cast<std::uint8_t>(code & 0xFF);
  }
}
