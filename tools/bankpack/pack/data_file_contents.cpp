#include "bankpack/pack/data_file_contents.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "bank/line_digest.h"

namespace {

// The end group's fifth line: the mark, and words for a reader of the file.
const std::string EndGroupLine = std::string(EndGroupMark) + " end of questions";

void AddLine(std::string& file, const std::string& line) {
  file += line;
  file += LineEnd;
}

std::string DecodeTableFileText(const PrefixCode& code) {
  std::vector<std::pair<int, int>> entries;  // node, character code
  for (int symbol = 0; symbol < 256; ++symbol) {
    if (code.Has(static_cast<std::uint8_t>(symbol))) {
      entries.emplace_back(LeafNode(code, static_cast<std::uint8_t>(symbol)), symbol);
    }
  }
  std::sort(entries.begin(), entries.end());
  std::string file;
  AddLine(file, "0");
  AddLine(file, std::to_string(entries.size()));
  for (const auto& [node, symbol] : entries) {
    AddLine(file, std::to_string(node));
    AddLine(file, std::to_string(symbol));
  }
  return file;
}

std::string QuestionFileText(const std::vector<PackedQuestion>& questions, const std::string& decodeTable,
                             const std::string& packLine) {
  std::string file;
  std::uint64_t digest = DigestStart;
  for (const PackedQuestion& question : questions) {
    for (const std::string& line : question) {
      AddLine(file, line);
      digest = DigestAddLine(digest, line);
    }
  }
  AddLine(file, DigestText(digest));
  AddLine(file, DigestText(DigestBytes(decodeTable)));
  AddLine(file, packLine);
  AddLine(file, "");
  AddLine(file, EndGroupLine);
  return file;
}

}  // namespace

// The identity is the digest of all five files as they are without it, so
// the same sources always give the same files, and any other pack (a level
// reordered, a key swapped) another identity, though it share the table.
std::array<std::string, BankFileCount> BankFileTexts(const PrefixCode& code,
                                                     const std::array<std::vector<PackedQuestion>, LevelCount>& levels) {
  std::array<std::string, BankFileCount> files;
  files[0] = DecodeTableFileText(code);
  const auto questionFiles = [&](const std::string& packLine) {
    for (std::size_t level = 0; level < levels.size(); ++level) {
      files[level + 1] = QuestionFileText(levels[level], files[0], packLine);
    }
  };
  questionFiles("");
  const std::vector<std::string_view> unmarked(files.begin(), files.end());
  questionFiles(DigestText(DigestBank(unmarked)));
  return files;
}
