// Where the data files are looked for.
#include <filesystem>
#include <string>

#include "bank/data_files.h"
#include "bank/decode_table.h"
#include "bank/question_bank.h"
#include "bank/question_files.h"
#include "bank_test_files.h"
#include "scripted_console.h"

namespace {

class DataFilesTest : public ScriptedConsoleTest {
 protected:
  TempDataDir dir;
};

TEST_F(DataFilesTest, TheCurrentDirectoryWinsWhenItHoldsTheDecodeTable) {
  dir.Write("decodesq", DecodeTableText({}));
  EXPECT_EQ(DataFilePath("DODUVID.hfm"), "DODUVID.hfm");
  // The choice is kept for the run, even when the file goes away.
  std::filesystem::remove(dir.Path() / "decodesq");
  EXPECT_EQ(DataFilePath("decodesq"), "decodesq");
  ForgetDataDirectory();
  EXPECT_EQ(DataFilePath("decodesq"), std::string(BANK_DATA_DIR) + "/decodesq");
}

TEST_F(DataFilesTest, WithoutADecodeTableHereTheBuiltBankLoads) {
  dir.Write("DODUVID.hft", "a stray question file is not a bank");
  EXPECT_EQ(DataFilePath("DODUVID.hft"), std::string(BANK_DATA_DIR) + "/DODUVID.hft");
  LoadDecodeTable();
  LoadQuestionFiles();
  for (int level = 1; level <= LevelCount; ++level) EXPECT_GT(QuestionBank.questionCount[level], 0);
}

TEST_F(DataFilesTest, ABankFoundNowhereEndsTheRunWithError2NamingTheFileAndThePlaces) {
  const std::string nowhere = (dir.Path() / "no_bank_here").string();
  OverrideDataDirectories(nowhere);
  const ProgramEnd end = RunToProgramEnd(LoadDecodeTable);
  OverrideDataDirectories(std::nullopt);
  EXPECT_EQ(end.exitCode, 2);
  EXPECT_NE(end.message.find("\"decodesq\""), std::string::npos) << end.message;
  EXPECT_NE(end.message.find("the current directory"), std::string::npos) << end.message;
  EXPECT_NE(end.message.find(nowhere), std::string::npos) << end.message;
}

}  // namespace
