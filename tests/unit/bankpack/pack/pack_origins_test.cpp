// A folder left holding files of two packs (a pack cut short between its
// renames) is told apart file by file, and unpacking or exporting it is
// refused, also when the two packs share their decode table.
#include "bankpack/pack/pack_origins.h"

#include <gtest/gtest.h>

#include <string>

#include "bankpack/command_line/exit_codes.h"
#include "bankpack/unpack/unpack.h"
#include "bankpack_command.h"
#include "packer_test_support.h"

namespace {

// Each test gets three freshly made packs and one folder to mix them in. first and second differ
// in their decode table, while first and sameTable share it, so a test can choose whether the
// table alone gives the mix away.
class PackOriginsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    first = PackSources(packer_test::Sources({"", "", "", ""}));
    second = PackSources(packer_test::Sources({packer_test::QuestionSource("other letters: kkkkkkkkkkkkkk"), "", "", ""}));
    ASSERT_TRUE(first.Packed() && second.Packed());
    // File 0 of a pack is its decode table. A fatal failure in SetUp keeps the test body from
    // running, so no test goes on with packs that lack the difference it relies on.
    ASSERT_NE(first.files[0], second.files[0]) << "the two packs need two decode tables";
    // The first pack with a key swapped: the same letters, so the same table.
    const std::string& tag = packer_test::LevelFileNames[1];
    // The A: line carries the first wrong text and the first W: line the right one. Swapping two
    // whole texts leaves the count of each character as it was, and the code is built from those
    // counts.
    sameTable = PackSources(packer_test::Sources(
        {"", "Q: question " + tag + "?\nA: wrong " + tag + " a\nW: right " + tag + "\nW: wrong " + tag + " b\nH: hint " + tag + ".\n", "", ""}));
    ASSERT_TRUE(sameTable.Packed());
    ASSERT_EQ(first.files[0], sameTable.files[0]) << "a swapped key keeps the decode table";
  }
  // The first `fromSecond` files (in file order) of `other`, the rest of the first pack.
  std::string MixedFolder(int fromSecond, const PackedBank* other = nullptr) {
    // With fromSecond 2, files 0 and 1 come from the other pack and files 2 to 4 from the first. 0
    // gives the whole first pack and 5 the whole other one. Each call rewrites all the files, so
    // one test can call this several times on the same folder.
    for (int k = 0; k < BankFileCount; ++k) {
      dir.Write(BankFileNames[k], (k < fromSecond ? (other ? *other : second) : first).files[k]);
    }
    return dir.Path().string();
  }

  PackedBank first, second, sameTable;
  TempDirectory dir;
};

TEST_F(PackOriginsTest, SaysWhichFilesComeFromWhichPack) {
  // A whole pack yields no note, whichever pack it is; the call with 5 below checks the same for
  // the other one.
  EXPECT_EQ(MixedPacksNote(MixedFolder(0)), std::nullopt);
  EXPECT_EQ(MixedPacksNote(MixedFolder(2)),
            dir.Path().string() + " holds the files of 2 packs: decodesq and DODUVID.hft of one; "
                                  "DODUVID.hfe, DODUVID.hfm and DODUVID.hfh of another");
  // These two packs have equal decode tables, so comparing the tables could not find this split.
  EXPECT_EQ(MixedPacksNote(MixedFolder(3, &sameTable)),
            dir.Path().string() + " holds the files of 2 packs: decodesq, DODUVID.hft and DODUVID.hfe of one; "
                                  "DODUVID.hfm and DODUVID.hfh of another");
  EXPECT_EQ(MixedPacksNote(MixedFolder(5, &sameTable)), std::nullopt);
  // A folder that does not exist gives no note either, rather than a failure.
  EXPECT_EQ(MixedPacksNote((dir / "no_such_folder").string()), std::nullopt);
}

TEST_F(PackOriginsTest, UnpackingAMixedFolderIsRefusedNamingTheFileAndThePacks) {
  // Only the last file, DODUVID.hfh, is left from the first pack, so one file is at fault. The
  // second fault is the note on the whole folder.
  const PackedBankTexts bank = ReadPackedBank(MixedFolder(4));
  EXPECT_EQ(bank.status, RunStatus::Faults);
  ASSERT_EQ(bank.faults.size(), 2u);
  EXPECT_NE(bank.faults[0].find("DODUVID.hfh:"), std::string::npos) << bank.faults[0];
  EXPECT_NE(bank.faults[0].find("packed with another decodesq"), std::string::npos) << bank.faults[0];
  EXPECT_NE(bank.faults[1].find("DODUVID.hfh of another"), std::string::npos) << bank.faults[1];
}

TEST(PackOrigins, BanksPackedBeforeTheRecordsAreRead) {
  // Banks packed without the later records must still unpack: a missing record is not taken for a
  // mix.
  for (const char* folder : {"packed_before_table_digests", "packed_before_pack_identities"}) {
    const PackedBankTexts bank = ReadPackedBank(std::string(FIXTURE_SOURCE_DIR) + "/" + folder);
    EXPECT_EQ(bank.status, RunStatus::Done) << folder << ": " << (bank.faults.empty() ? "" : bank.faults[0]);
    EXPECT_FALSE(bank.levels[3].empty()) << folder;
  }
}

TEST_F(PackOriginsTest, UnpackAndExportRefuseTwoPacksThatShareTheirDecodeTable) {
  // The decode table fits all the files here, so the refusal cannot come from text that fails to
  // decode. DODUVID.hfe is the first file of the other pack and is the one looked for in the
  // message.
  const std::string folder = MixedFolder(2, &sameTable);
  TempDirectory scratch;
  const std::string commands[] = {
      "--unpack '" + folder + "' --out '" + (scratch / "sources").string() + "'",
      "--export gift '" + folder + "' --out '" + (scratch / "bank.gift").string() + "'",
  };
  for (const std::string& command : commands) {
    const CommandResult result = RunBankpack(command, scratch);
    EXPECT_EQ(result.exitCode, ExitFaults) << command;
    EXPECT_NE(result.err.find("DODUVID.hfe:"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("packed with another decodesq: the bank's files come from two packs"), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("DODUVID.hfe, DODUVID.hfm and DODUVID.hfh of another"), std::string::npos) << result.err;
  }
  // A refused command leaves no output behind, neither the folder of sources nor the export file.
  EXPECT_FALSE(std::filesystem::exists(scratch / "sources"));
  EXPECT_FALSE(std::filesystem::exists(scratch / "bank.gift"));
}

}  // namespace
