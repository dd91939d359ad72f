// What the packer tests share: small sources, and reading the packed files
// back with the drill's own decoder.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bank/decode_line.h"
#include "bank/decode_table.h"
#include "bank/line_digest.h"
#include "bank_test_files.h"
#include "bankpack/pack/bank_packer.h"
#include "bankpack/sources/native_source.h"
#include "temp_directory.h"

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

// The tree a "decodesq" file gives, as the drill's own loader reads it.
inline DecodeTree LoadedTree(const std::string& decodesq) {
  DosTextFile file(DecodeTableFileName, decodesq);
  BankResult<DecodeTree> tree = ReadDecodeTable(file);
  EXPECT_TRUE(tree) << FaultText(tree.Fault());
  return tree ? *tree : DecodeTree{};
}

// Every compressed line of a question file reads back as the source's text,
// the file has its end group, and no line holds what would break the reader.
inline void ExpectLevelReadsBack(const DecodeTree& tree, const std::string& file,
                                 const std::vector<SourceQuestion>& questions, const std::string& what) {
  EXPECT_TRUE(file.ends_with("\r\n")) << what;
  const std::vector<std::string> lines = SplitDosLines(file);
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
      EXPECT_FALSE(line.starts_with(EndGroupMark)) << what << " line " << i + 1;
    }
    digest = DigestAddLine(digest, line);
  }
  EXPECT_EQ(lines[groupLines], DigestText(digest)) << what;
  EXPECT_TRUE(lines[groupLines + FieldCount - 1].starts_with(EndGroupMark)) << what;
}

// The whole bank reads back: each level's file against its parsed source.
inline void ExpectBankReadsBack(const PackedBank& bank, const std::array<SourceFile, LevelCount>& sources) {
  ASSERT_TRUE(bank.Packed());
  const DecodeTree tree = LoadedTree(bank.files[0]);
  for (int level = 0; level < LevelCount; ++level) {
    Diagnostics ignored;
    ExpectLevelReadsBack(tree, bank.files[level + 1], ParseSource(sources[level], ignored), sources[level].name);
  }
}

// Writes the sources into the directory; returns their paths.
inline std::array<std::string, LevelCount> WriteSources(const TempDirectory& directory,
                                                        const std::array<SourceFile, LevelCount>& sources) {
  std::array<std::string, LevelCount> paths;
  for (int level = 0; level < LevelCount; ++level) {
    paths[level] = directory.Write(sources[level].name, sources[level].text);
  }
  return paths;
}

}  // namespace packer_test
