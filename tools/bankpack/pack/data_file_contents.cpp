#include "bankpack/pack/data_file_contents.h"

#include <algorithm>
#include <utility>

#include "bank/line_digest.h"

namespace {

// The end group's fifth line: the mark, and words for a reader of the file.
const std::string EndGroupLine = std::string(EndGroupMark) + " end of questions";

void AddLine(std::string& file, const std::string& line) {
  file += line;
  file += LineEnd;
}

}  // namespace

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

std::string QuestionFileText(const std::vector<PackedQuestion>& questions, const std::string& decodeTable) {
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
  AddLine(file, "");
  AddLine(file, "");
  AddLine(file, EndGroupLine);
  return file;
}
