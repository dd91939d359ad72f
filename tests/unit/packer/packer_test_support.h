// What the packer tests share: small sources, reading the packed files
// back the way the drill does, and scratch directories.
#pragma once

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bankpack/bank_packer.h"
#include "bank/decode_line.h"
#include "shell/text_digest.h"

namespace packer_test {

inline const std::array<std::string, LevelCount> LevelFileNames = {"tri.txt", "eas.txt", "med.txt", "har.txt"};

// One well-formed question whose texts carry `tag`.
inline std::string QuestionSource(const std::string& tag) {
  return "Q: question " + tag + "?\nA: right " + tag + "\nW: wrong " + tag + " a\nW: wrong " + tag +
         " b\nH: hint " + tag + ".\n";
}

// Four levels named like the default bank's files; a level left empty gets
// one well-formed question.
inline std::array<SourceFile, LevelCount> Sources(std::array<std::string, LevelCount> texts) {
  std::array<SourceFile, LevelCount> sources;
  for (int level = 0; level < LevelCount; ++level) {
    sources[level].name = LevelFileNames[level];
    sources[level].text = texts[level].empty() ? QuestionSource(LevelFileNames[level]) : texts[level];
  }
  return sources;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The lines of a file whose every line ends in CR LF.
inline std::vector<std::string> CrLfLines(const std::string& file) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < file.size()) {
    const std::size_t end = file.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "file does not end with CR LF";
      break;
    }
    lines.push_back(file.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

struct TableEntry {
  int node = 0;
  int character = 0;
};

// The entries of a "decodesq" file, read as the drill reads it.
inline std::vector<TableEntry> DecodeTableEntries(const std::string& decodesq) {
  const std::vector<std::string> lines = CrLfLines(decodesq);
  std::vector<TableEntry> entries;
  if (lines.size() < 2) {
    ADD_FAILURE() << "decodesq holds fewer than two lines";
    return entries;
  }
  const int count = std::stoi(lines[1]);
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(2 + 2 * count));
  for (int i = 0; i < count && 3 + 2 * i < static_cast<int>(lines.size()); ++i) {
    entries.push_back({std::stoi(lines[2 + 2 * i]), std::stoi(lines[3 + 2 * i])});
  }
  return entries;
}

inline DecodeTree TreeFromFile(const std::string& decodesq) {
  DecodeTree tree;
  tree.fill(InnerNode);
  for (const TableEntry& entry : DecodeTableEntries(decodesq)) {
    if (entry.node < 1 || entry.node > DecodeTableSize) {
      ADD_FAILURE() << "node " << entry.node << " is outside the table";
      continue;
    }
    tree[entry.node] = static_cast<std::uint8_t>(entry.character);
  }
  return tree;
}

// Every compressed line of a question file reads back as the source's text,
// the file has its end group, and no line holds what would break the reader.
inline void ExpectLevelReadsBack(const DecodeTree& tree, const std::string& file,
                                 const std::vector<SourceQuestion>& questions, const std::string& what) {
  const std::vector<std::string> lines = CrLfLines(file);
  const std::size_t groupLines = FieldCount * questions.size();
  ASSERT_EQ(lines.size(), groupLines + FieldCount) << what;
  std::uint64_t digest = DigestStart;
  for (std::size_t i = 0; i < groupLines; ++i) {
    const std::string& line = lines[i];
    const SourceText& source = questions[i / FieldCount].fields[i % FieldCount];
    EXPECT_EQ(line.find_first_of("\r\x1A"), std::string::npos) << what << " line " << i + 1;
    const DecodedLine decoded = DecodeLine(tree, line);
    EXPECT_FALSE(decoded.leftTable) << what << " line " << i + 1;
    EXPECT_EQ(decoded.text, source.text) << what << " line " << i + 1;
    if (i % FieldCount == Hint) {
      EXPECT_FALSE(line.starts_with("/*")) << what << " line " << i + 1;
    }
    digest = DigestAddLine(digest, line);
  }
  EXPECT_EQ(lines[groupLines], DigestText(digest)) << what;
  EXPECT_TRUE(lines[groupLines + FieldCount - 1].starts_with("/*")) << what;
}

// The whole bank reads back: each level's file against its parsed source.
inline void ExpectBankReadsBack(const PackedBank& bank, const std::array<SourceFile, LevelCount>& sources) {
  ASSERT_TRUE(bank.Packed());
  const DecodeTree tree = TreeFromFile(bank.files[0]);
  for (int level = 0; level < LevelCount; ++level) {
    Diagnostics ignored;
    ExpectLevelReadsBack(tree, bank.files[level + 1], ParseSource(sources[level], ignored), sources[level].name);
  }
}

// A fresh empty directory, removed with the object.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bankpack-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a scratch directory";
    path_ = pattern;
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // Writes the sources into the directory; returns their paths.
  std::array<std::string, LevelCount> Write(const std::array<SourceFile, LevelCount>& sources) const {
    std::array<std::string, LevelCount> paths;
    for (int level = 0; level < LevelCount; ++level) {
      paths[level] = (path_ / sources[level].name).string();
      std::ofstream(paths[level], std::ios::binary) << sources[level].text;
    }
    return paths;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace packer_test
