// The five files of a bank belong together: each question file records the
// decode table it was packed with, so files of two packs are refused rather
// than shown garbled, while a bank packed before that record still loads.
#include <array>
#include <string>

#include "bank/bank_format.h"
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

TEST_F(MixedBankTest, FilesOfTwoPacksAreRefusedNamingTheFirstThatDoesNotBelong) {
  const PackedBank first = PackSources(FixtureSources());
  std::array<SourceFile, LevelCount> changed = FixtureSources();
  changed[0].text += "\nQ: Quite another question, with quite other letters: xxxxxxxxxxxxxxxx?\n"
                     "A: yes\nW: no\nW: maybe\nH: Look at the letters.\n";
  const PackedBank second = PackSources(changed);
  ASSERT_TRUE(first.Packed() && second.Packed());
  ASSERT_NE(first.files[0], second.files[0]) << "the two packs need two decode tables";

  // The second pack's table and first level, as a pack cut short after two renames leaves them.
  for (int k = 0; k < BankFileCount; ++k) PutBankFile(BankFileNames[k], (k < 2 ? second : first).files[k]);
  const ProgramEnd end = RunToProgramEnd([] { LoadBank(""); });
  EXPECT_EQ(end.exitCode, ExitMalformedData);
  EXPECT_TRUE(end.message.starts_with("drillrun: DODUVID.hfe:")) << end.message;
  EXPECT_TRUE(end.message.ends_with(": packed with another decodesq: the bank's files come from two packs"))
      << end.message;
}

TEST_F(MixedBankTest, ABankPackedBeforeTheRecordStillLoadsAndVerifies) {
  LoadBank(std::string(FIXTURE_SOURCE_DIR) + "/packed_before_table_digests");
  for (int level = 1; level <= LevelCount; ++level) EXPECT_GT(QuestionBank.questionCount[level], 0);
  TestIntegrityCheck();
  EXPECT_TRUE(RunVerified()) << UnverifiedReason();
}

}  // namespace
