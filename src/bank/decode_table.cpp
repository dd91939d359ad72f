#include "bank/decode_table.h"

#include <limits>
#include <string>

#include "bank/bank_files.h"
#include "bank/line_digest.h"

DecodeTree DecodeTable{};

namespace {

// The rest of a number's line. A line feed in it means the file's lines end
// without carriage returns, so every number after the first would be skipped.
std::optional<BankFault> SkipRestOfLine(DosTextFile& file) {
  const int line = file.LineNumber();
  if (file.ReadLine().find('\n') == std::string::npos) return std::nullopt;
  return MalformedFile(file.Path(), line, "a line ends in a line feed without a carriage return");
}

// A number and the rest of its line.
BankResult<std::int32_t> ReadNumberLine(DosTextFile& file) {
  BankResult<std::int32_t> number = file.ReadNumber();
  if (!number) return number;
  if (std::optional<BankFault> fault = SkipRestOfLine(file)) return *fault;
  return number;
}

// A node number outside the table would put a leaf where no walk can reach
// it, or write past the table; a file that ends early delivers zeros.
std::optional<BankFault> CheckNodeNumber(const DosTextFile& file, std::int32_t node, std::int32_t entry,
                                         std::int32_t entryCount) {
  if (node >= 1 && node <= DecodeTableSize) return std::nullopt;
  if (node == 0 && file.AtEnd()) {
    return MalformedFile(file.Path(), file.LineNumber(),
                         "ends after " + std::to_string(entry - 1) + " of its " + std::to_string(entryCount) +
                             " entries");
  }
  return MalformedFile(file.Path(), file.LineNumber(),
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

BankResult<LoadedDecodeTable> LoadDecodeTable() {
  BankResult<DosTextFile> file = OpenBankFile(DecodeTableFileName, MaxDecodeTableFileBytes);
  if (!file) return file.Fault();
  BankResult<DecodeTree> tree = ReadDecodeTable(*file);
  if (!tree) return tree.Fault();
  DecodeTable = *tree;
  return LoadedDecodeTable{DigestBytes(file->Bytes()), DigestAddLine(DigestStart, file->Bytes())};
}

BankResult<DecodeTree> ReadDecodeTable(DosTextFile& file) {
  // A leading number the format carries but nothing uses.
  if (BankResult<std::int32_t> unused = ReadNumberLine(file); !unused) return unused.Fault();
  if (file.AtEnd()) return MalformedFile(file.Path(), file.LineNumber(), "ends before its count of entries");
  BankResult<std::int32_t> count = file.ReadNumber();
  if (!count) return count.Fault();
  const std::int32_t entryCount = *count;
  const int countLine = file.LineNumber();
  // With no entry every text would decode to nothing: a drill of blank questions.
  if (entryCount <= 0) {
    return MalformedFile(file.Path(), countLine,
                         "the count of entries is " + std::to_string(entryCount) + "; it must be 1 or more");
  }
  if (std::optional<BankFault> fault = SkipRestOfLine(file)) return *fault;
  DecodeTree tree;
  tree.fill(InnerNode);
  for (std::int32_t entry = 1; entry <= entryCount; ++entry) {
    BankResult<std::int32_t> node = file.ReadNumber();
    if (!node) return node.Fault();
    if (std::optional<BankFault> fault = CheckNodeNumber(file, *node, entry, entryCount)) return *fault;
    if (std::optional<BankFault> fault = SkipRestOfLine(file)) return *fault;
    BankResult<std::int32_t> code = ReadNumberLine(file);
    if (!code) return code.Fault();
    tree[static_cast<std::size_t>(*node)] = static_cast<std::uint8_t>(*code & 0xFF);
  }
  if (!HasReachableLeaf(tree)) {
    return MalformedFile(file.Path(), countLine,
                         "no entry is a leaf a code can reach (code " + std::to_string(InnerNode) + " is inner)");
  }
  return tree;
}
