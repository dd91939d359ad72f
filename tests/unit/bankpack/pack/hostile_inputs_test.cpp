// Inputs made to swamp the packer stay bounded: a source of nothing but
// faulty lines keeps a bounded number of faults, and a question file of
// endless tiny groups is refused at the drill's own limit.
#include <sys/resource.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "bank/bank_format.h"
#include "bankpack/command_line/exit_codes.h"
#include "bankpack/pack/bank_packer.h"
#include "bankpack/unpack/unpack.h"
#include "packer_test_support.h"

namespace {

TEST(HostileInputsTest, BeyondAHundredFaultsAFileTheRestAreOnlyCounted) {
  std::string faulty;
  for (int k = 0; k < 250; ++k) faulty += "not a bank line\n";
  const PackedBank bank = PackSources(packer_test::Sources({faulty, "", faulty, ""}));
  EXPECT_EQ(bank.diagnostics.faults.size(), 2 * Diagnostics::KeptPerFile);
  // Each file: its 250 faulty lines and the fault of holding no question.
  EXPECT_EQ(bank.diagnostics.faultsLeftOut.at("tri.txt"), 151u);
  EXPECT_EQ(bank.diagnostics.faultsLeftOut.at("med.txt"), 151u);
  EXPECT_EQ(bank.diagnostics.FaultCount(), 502u);
  EXPECT_EQ(LeftOutText("tri.txt", 150, "faults"), "tri.txt: and 150 more faults not shown");
}

// The largest source the packer takes, every line of it faulty, checked
// and reported on by the command: loosely bounded, so a busy machine passes.
TEST(HostileInputsTest, ASixteenMegabyteSourceOfFaultsIsCheckedInBoundedMemory) {
  TempDirectory dir;
  std::string faulty;
  const std::string line = "this is not a bank line and never will be\n";
  while (faulty.size() + line.size() <= (std::size_t{16} << 20)) faulty += line;
  const auto paths = packer_test::WriteSources(dir, packer_test::Sources({faulty, "", "", ""}));
  std::string command = std::string(BANKPACK_PATH) + " --check --report";
  for (const std::string& path : paths) command += " '" + path + "'";
  command += " >/dev/null 2>" + (dir / "err.txt").string();

  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), ExitFaults);
  rusage children{};
  ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &children), 0);
  EXPECT_LT(children.ru_maxrss, 256 * 1024) << "kilobytes at most";
  const std::string err = ReadFile(dir / "err.txt");
  EXPECT_NE(err.find(paths[0] + ": and "), std::string::npos);
  EXPECT_NE(err.find(" faults; nothing written"), std::string::npos);
}

TEST(HostileInputsTest, UnpackingEndlessTinyGroupsStopsAtTheLevelsLimit) {
  TempDirectory dir;
  const PackedBank bank = PackSources(packer_test::Sources({"", "", "", ""}));
  ASSERT_TRUE(bank.Packed());
  for (int k = 0; k < BankFileCount; ++k) dir.Write(BankFileNames[k], bank.files[k]);
  std::string tiny;
  for (int k = 0; k < 32000; ++k) tiny += "\r\n\r\n\r\n\r\n\r\n";
  dir.Write(BankFileNames[2], tiny + bank.files[2]);

  const auto start = std::chrono::steady_clock::now();
  const PackedBankTexts read = ReadPackedBank(dir.Path().string());
  const auto took = std::chrono::steady_clock::now() - start;
  ASSERT_EQ(read.faults.size(), 1u);
  EXPECT_EQ(read.faults[0], (dir / BankFileNames[2]).string() + ":1501: question 301 is one more than a level holds");
  // Reading the whole file took seconds; the limit makes it a moment.
  EXPECT_LT(took, std::chrono::seconds(10));
}

}  // namespace
