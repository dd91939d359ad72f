// The five files of a bank belong together: each question file records the
// decode table it was packed with and the pack it belongs to, so files of
// two packs are refused rather than shown garbled or mixed, while a bank
// packed before those records still loads.
#include <array>
#include <string>

#include "bank/bank_format.h"
#include "bank/line_digest.h"
#include "bank/question_bank.h"
#include "bankpack/pack/bank_packer.h"
#include "engine/integrity.h"
#include "fixture_bank.h"
#include "shell/exit_codes.h"
#include "temp_directory.h"

namespace {

std::array<SourceFile, LevelCount> FixtureSources() {
  std::array<SourceFile, LevelCount> sources;
  for (int level = 1; level <= LevelCount; ++level) {
    const std::string name = std::string(LevelShortNames[level - 1]) + ".txt";
    sources[level - 1] = {name, ReadFile(std::string(FIXTURE_SOURCE_DIR) + "/bank/" + name)};
  }
  return sources;
}

using MixedBankTest = MemoryBankTest;

// The fixture bank with its second level's right answer swapped with a
// wrong one: the same letters, so the same decode table, and another pack.
std::array<SourceFile, LevelCount> KeySwapped() {
  std::array<SourceFile, LevelCount> sources = FixtureSources();
  std::string& eas = sources[1].text;
  const std::string right = "A: eas 1 right\nW: eas 1 wrong a\n";
  eas.replace(eas.find(right), right.size(), "A: eas 1 wrong a\nW: eas 1 right\n");
  return sources;
}

// The file as a packer that named no pack wrote it: its end group's pack line empty.
std::string WithoutPackLine(std::string file) {
  const std::size_t packEnd = file.rfind(std::string(LineEnd) + std::string(LineEnd) + EndGroupMark);
  return file.erase(packEnd - DigestTextLength, DigestTextLength);
}

TEST_F(MixedBankTest, FilesOfTwoPacksAreRefusedNamingTheFirstThatDoesNotBelong) {
  const PackedBank first = PackSources(FixtureSources());
  std::array<SourceFile, LevelCount> changed = FixtureSources();
  changed[0].text += "\nQ: Quite another question, with quite other letters: xxxxxxxxxxxxxxxx?\n"
                     "A: yes\nW: no\nW: maybe\nH: Look at the letters.\n";
  const PackedBank otherTable = PackSources(changed);
  const PackedBank sameTable = PackSources(KeySwapped());
  ASSERT_TRUE(first.Packed() && otherTable.Packed() && sameTable.Packed());
  ASSERT_NE(first.files[0], otherTable.files[0]);
  ASSERT_EQ(first.files[0], sameTable.files[0]) << "a swapped key keeps the decode table";
  ASSERT_NE(first.files[1], sameTable.files[1]);

  PackedBank unmarked = first;  // the first pack with one file as a packer that named no pack wrote it
  unmarked.files[2] = WithoutPackLine(first.files[2]);
  ASSERT_NE(unmarked.files[2], first.files[2]);

  const struct {
    const char* what;
    const PackedBank& second;
    int fromSecond;  // the table and this many question files, as a pack cut short leaves them
    int refused;     // the file named
  } mixes[] = {
      {"another decode table", otherTable, 2, 2},
      {"the same decode table", sameTable, 2, 2},
      {"the same table, only the last file", sameTable, 4, 4},
      {"one file naming no pack", unmarked, 3, 2},
  };
  for (const auto& mix : mixes) {
    for (int k = 0; k < BankFileCount; ++k) PutBankFile(BankFileNames[k], (k < mix.fromSecond ? mix.second : first).files[k]);
    const ProgramEnd end = RunToProgramEnd([] { LoadBank(""); });
    EXPECT_EQ(end.exitCode, ExitMalformedData) << mix.what;
    const std::string file = BankFileNames[mix.refused];
    EXPECT_TRUE(end.message.starts_with("drillrun: " + file + ":")) << mix.what << ": " << end.message;
    EXPECT_TRUE(end.message.ends_with(": packed with another decodesq: the bank's files come from two packs"))
        << mix.what << ": " << end.message;
  }
  for (int k = 0; k < BankFileCount; ++k) PutBankFile(BankFileNames[k], sameTable.files[k]);
  LoadBank("");
  EXPECT_GT(QuestionBank.questionCount[1], 0) << "each pack alone loads";
}

TEST_F(MixedBankTest, BanksPackedBeforeTheRecordsStillLoadAndVerify) {
  for (const char* folder : {"packed_before_table_digests", "packed_before_pack_identities"}) {
    LoadBank(std::string(FIXTURE_SOURCE_DIR) + "/" + folder);
    for (int level = 1; level <= LevelCount; ++level) EXPECT_GT(QuestionBank.questionCount[level], 0) << folder;
    TestIntegrityCheck();
    EXPECT_TRUE(RunVerified()) << folder << ": " << UnverifiedReason();
  }
}

}  // namespace
