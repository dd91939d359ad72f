/*
 * Builds the texts of a bank's files from plain lines and pairs, and puts them in memory or on
 * disk. DosLines gives the tables and question groups their line ends. The two bank writers pair
 * the identity table with level files, so those can be written as readable text.
 */
#include "bank_test_files.h"

#include <algorithm>

#include "bank/bank_format.h"

std::string DosLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::vector<std::string> SplitDosLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    // A last line with no carriage return runs to the end of the bytes. A lone carriage return
    // ends a line too, but a lone line feed stays in the text.
    const std::size_t end = std::min(bytes.find('\r', start), bytes.size());
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
    if (start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return lines;
}

std::string DecodeTableText(int count, const std::vector<std::pair<int, int>>& entries) {
  std::vector<std::string> lines = {"0", std::to_string(count)};
  for (const auto& [node, code] : entries) {
    lines.push_back(std::to_string(node));
    lines.push_back(std::to_string(code));
  }
  return DosLines(lines);
}

std::string DecodeTableText(const std::vector<std::pair<int, int>>& entries) {
  return DecodeTableText(static_cast<int>(entries.size()), entries);
}

std::vector<std::pair<int, int>> IdentityCodes() {
  std::vector<std::pair<int, int>> codes;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte == '`') continue;
    // The first bit taken (the lowest) is the highest of the path below node 256.
    int path = 0;
    // 'A' is 65, or 01000001: its bits from the lowest up read 10000010, so the path is 130 and
    // the node 386. The eight bits always land on nodes 256 to 511.
    for (int bit = 0; bit < 8; ++bit) path = 2 * path + ((byte >> bit) & 1);
    codes.emplace_back(256 + path, byte);
  }
  return codes;
}

DecodeTree DecodeTreeOf(const std::vector<std::pair<int, int>>& entries) {
  DecodeTree tree;
  // Nodes without an entry stay inner nodes; a node given twice keeps its last code. Nodes must
  // lie within the tree, as the index is not checked.
  tree.fill(InnerNode);
  for (const auto& [node, code] : entries) tree[static_cast<std::size_t>(node)] = static_cast<std::uint8_t>(code);
  return tree;
}

std::string QuestionGroupText(const std::string& question, const std::string& answer1,
                              const std::string& answer2, const std::string& answer3,
                              const std::string& hint) {
  return DosLines({question, answer1, answer2, answer3, hint});
}

// The mark stands on the fifth line, where a question group has its hint.
std::string EndGroupText(const std::string& firstLine) { return DosLines({firstLine, "", "", "", EndGroupMark}); }

void PutIdentityBank(ScriptedPlatform& platform, const std::vector<std::string>& levelFiles) {
  platform.PutFile(DecodeTableFileName, DecodeTableText(IdentityCodes()));
  // Levels count from 1 and `levelFiles` from 0; at() throws if a level has no text, and extra
  // texts are ignored.
  for (std::size_t level = 1; level < BankFileNames.size(); ++level) {
    platform.PutFile(BankFileNames[level], levelFiles.at(level - 1));
  }
}

void WriteIdentityBank(const TempDirectory& dir, const std::vector<std::string>& levelFiles) {
  dir.Write(DecodeTableFileName, DecodeTableText(IdentityCodes()));
  for (std::size_t level = 1; level < BankFileNames.size(); ++level) {
    dir.Write(BankFileNames[level], levelFiles.at(level - 1));
  }
}
