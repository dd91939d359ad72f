// A folder left holding files of two packs (a pack cut short between its
// renames) is told apart file by file, and unpacking it is refused.
#include "bankpack/pack/pack_origins.h"

#include <gtest/gtest.h>

#include <string>

#include "bankpack/unpack/unpack.h"
#include "packer_test_support.h"

namespace {

class PackOriginsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    first = PackSources(packer_test::Sources({"", "", "", ""}));
    second = PackSources(packer_test::Sources({packer_test::QuestionSource("other letters: kkkkkkkkkkkkkk"), "", "", ""}));
    ASSERT_TRUE(first.Packed() && second.Packed());
    ASSERT_NE(first.files[0], second.files[0]) << "the two packs need two decode tables";
  }
  // The first `fromSecond` files (in file order) of the second pack, the rest of the first.
  std::string MixedFolder(int fromSecond) {
    for (int k = 0; k < BankFileCount; ++k) dir.Write(BankFileNames[k], (k < fromSecond ? second : first).files[k]);
    return dir.Path().string();
  }

  PackedBank first, second;
  TempDirectory dir;
};

TEST_F(PackOriginsTest, SaysWhichFilesComeFromWhichPack) {
  EXPECT_EQ(MixedPacksNote(MixedFolder(0)), std::nullopt);
  EXPECT_EQ(MixedPacksNote(MixedFolder(2)),
            dir.Path().string() + " holds the files of 2 packs: decodesq and DODUVID.hft of one; "
                                  "DODUVID.hfe, DODUVID.hfm and DODUVID.hfh of another");
  EXPECT_EQ(MixedPacksNote((dir / "no_such_folder").string()), std::nullopt);
}

TEST_F(PackOriginsTest, UnpackingAMixedFolderIsRefusedNamingTheFileAndThePacks) {
  const PackedBankTexts bank = ReadPackedBank(MixedFolder(4));
  EXPECT_EQ(bank.status, RunStatus::Faults);
  ASSERT_EQ(bank.faults.size(), 2u);
  EXPECT_NE(bank.faults[0].find("DODUVID.hfh:"), std::string::npos) << bank.faults[0];
  EXPECT_NE(bank.faults[0].find("packed with another decodesq"), std::string::npos) << bank.faults[0];
  EXPECT_NE(bank.faults[1].find("DODUVID.hfh of another"), std::string::npos) << bank.faults[1];
}

}  // namespace
