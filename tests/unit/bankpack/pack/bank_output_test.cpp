/*
 * Packs question sources and checks that the texts read back as they went in and that the same
 * sources give the same bytes. The path helpers name one source per level; ReadSources loads them
 * for PackSources, whose result is checked in memory, while PackBankFiles takes the paths and
 * writes into a folder. File 0 of a packed bank holds the decode tree and level n, counted from 0,
 * is in file n + 1, so the tree is loaded before a level is read. The fixture bank is held against
 * texts spelled out here, the default bank against its own sources.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bankpack/pack/bank_packer.h"
#include "bankpack/pack/folder_writer.h"
#include "packer_test_support.h"

namespace {

std::array<std::string, LevelCount> FixtureSourcePaths() {
  std::array<std::string, LevelCount> paths;
  for (int level = 0; level < LevelCount; ++level) {
    paths[level] = std::string(FIXTURE_SOURCE_DIR) + "/bank/" + packer_test::LevelFileNames[level];
  }
  return paths;
}

std::array<std::string, LevelCount> DefaultBankSourcePaths() {
  std::array<std::string, LevelCount> paths;
  for (int level = 0; level < LevelCount; ++level) {
    paths[level] = std::string(BANK_SOURCE_DIR) + "/" + packer_test::LevelFileNames[level];
  }
  return paths;
}

std::array<SourceFile, LevelCount> ReadSources(const std::array<std::string, LevelCount>& paths) {
  std::array<SourceFile, LevelCount> sources;
  for (int level = 0; level < LevelCount; ++level) sources[level] = {paths[level], ReadFile(paths[level])};
  return sources;
}

using Texts = std::vector<std::array<std::string, FieldCount>>;

// Counts from 1, so PlainLevel("tri", 3) begins with "Fixture tri question 1?" and "tri 1 right".
// The texts must stand in the order of the field indices, since they are later copied field by
// field.
Texts PlainLevel(const std::string& name, int count) {
  Texts texts;
  for (int i = 1; i <= count; ++i) {
    const std::string n = std::to_string(i);
    texts.push_back({"Fixture " + name + " question " + n + "?", name + " " + n + " right",
                     name + " " + n + " wrong a", name + " " + n + " wrong b", "Fixture " + name + " hint " + n + "."});
  }
  return texts;
}

// The fixture bank others test against: its texts as the drill must show them.
TEST(BankOutput, FixtureBankReadsBackAsWritten) {
  // Only the second and third questions of this level depart from the plain pattern; tri[1] is
  // question 2.
  Texts tri = PlainLevel("tri", 3);
  tri[1][QuestionText] = "Fixture tri question 2?Z2A B | YZ1 odd indent";
  tri[1][Hint] = "Fixture tri hint 2.Z0Z20 1 | 1";
  // \xEA is the one byte code page 437 has for Ω; the ? after it is no hex digit, so the escape
  // ends there.
  tri[2][QuestionText] = "Fixture tri question 3 about 4.7 k\xEA?";
  const std::array<Texts, LevelCount> expected = {tri, PlainLevel("eas", 3), PlainLevel("med", 2),
                                                  PlainLevel("har", 2)};

  const PackedBank bank = PackSources(ReadSources(FixtureSourcePaths()));
  // The message is built only when the check fails, so front() is not called on an empty list of
  // faults.
  ASSERT_TRUE(bank.Packed()) << FormatFault(bank.diagnostics.faults.front());
  EXPECT_TRUE(bank.diagnostics.warnings.empty());
  const DecodeTree tree = packer_test::LoadedTree(bank.files[0]);
  for (int level = 0; level < LevelCount; ++level) {
    EXPECT_EQ(bank.questionCount[level + 1], static_cast<int>(expected[level].size()));
    std::vector<SourceQuestion> questions;
    for (const auto& fields : expected[level]) {
      SourceQuestion& question = questions.emplace_back();
      for (int field = 0; field < FieldCount; ++field) question.fields[field].text = fields[field];
    }
    packer_test::ExpectLevelReadsBack(tree, bank.files[level + 1], questions, BankFileNames[level + 1]);
  }
}

TEST(BankOutput, SameSourceGivesByteIdenticalFiles) {
  TempDirectory first, second;
  ASSERT_EQ(PackBankFiles(FixtureSourcePaths(), first.Path().string()).status, RunStatus::Done);
  ASSERT_EQ(PackBankFiles(FixtureSourcePaths(), second.Path().string()).status, RunStatus::Done);
  for (const char* name : BankFileNames) {
    const std::string packed = ReadFile(first / name);
    // Two empty files would also compare equal below.
    EXPECT_FALSE(packed.empty()) << name;
    EXPECT_EQ(packed, ReadFile(second / name)) << name;
    // The bank the build packed, in another process, is the same too.
    EXPECT_EQ(packed, ReadFile(std::filesystem::path(FIXTURE_DATA_DIR) / name)) << name;
  }
  // Nothing but the five files and the lock file is left behind.
  std::set<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(first.Path())) left.insert(entry.path().filename());
  std::set<std::string> expected(std::begin(BankFileNames), std::end(BankFileNames));
  expected.insert(FolderLockName);
  EXPECT_EQ(left, expected);
}

TEST(BankOutput, DefaultBankPacksWithoutWarningsAndReadsBack) {
  const std::array<SourceFile, LevelCount> sources = ReadSources(DefaultBankSourcePaths());
  const PackedBank bank = PackSources(sources);
  ASSERT_TRUE(bank.Packed()) << FormatFault(bank.diagnostics.faults.front());
  // Each warning fails the test under its own text, and ADD_FAILURE lets the test go on to the
  // read-back.
  for (const Diagnostic& warning : bank.diagnostics.warnings) ADD_FAILURE() << FormatWarning(warning);
  packer_test::ExpectBankReadsBack(bank, sources);
}

}  // namespace
