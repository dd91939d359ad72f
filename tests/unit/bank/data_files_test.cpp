// Where the data files are looked for: the first of the platform's places
// that holds the decode table, kept for the run.
#include <filesystem>
#include <string>

#include "bank/bank_format.h"
#include "bank/data_files.h"
#include "bank/decode_table.h"
#include "bank/question_bank.h"
#include "bank/question_files.h"
#include "bank_test_files.h"
#include "scripted_console.h"

namespace {

class DataFilesTest : public ScriptedConsoleTest {
 protected:
  std::string Place(const std::string& name) const {
    std::filesystem::create_directory(dir / name);
    return (dir / name).string();
  }
  TempDirectory dir;
};

TEST_F(DataFilesTest, TheFirstPlaceHoldingTheDecodeTableIsKeptForTheRun) {
  const std::string first = Place("first"), second = Place("second");
  dir.Write("second/decodesq", DecodeTableText({}));
  keys.UseDataDirectories({first, second});
  EXPECT_EQ(DataFilePath("DODUVID.hfm"), second + "/DODUVID.hfm");
  // One run never mixes two banks, even when the files move under it.
  std::filesystem::rename(dir / "second/decodesq", dir / "first/decodesq");
  EXPECT_EQ(DataFilePath(DecodeTableFileName), second + "/decodesq");
}

TEST_F(DataFilesTest, AStrayQuestionFileDoesNotMakeAPlaceTheBank) {
  const std::string stray = Place("stray");
  dir.Write("stray/DODUVID.hft", "a stray question file is not a bank");
  keys.UseDataDirectories({stray, BANK_DATA_DIR});
  LoadDecodeTable();
  LoadQuestionFiles();
  for (int level = 1; level <= LevelCount; ++level) EXPECT_GT(QuestionBank.questionCount[level], 0);
}

TEST_F(DataFilesTest, AFileMissingWhereTheBankIsNamesItAndThatPlace) {
  WriteIdentityBank(dir, {"", "", "", ""});
  std::filesystem::remove(dir / "DODUVID.hfh");
  keys.UseDataDirectories({dir.Path().string()});
  const ProgramEnd end = RunToProgramEnd([] { OpenDataFile("DODUVID.hfh"); });
  EXPECT_EQ(end.exitCode, 2);
  EXPECT_EQ(end.message, "drillrun: cannot find \"DODUVID.hfh\" in " + dir.Path().string() + " (I/O error 2)");
}

TEST_F(DataFilesTest, ABankFoundNowhereEndsTheRunWithError2NamingTheFileAndEveryPlace) {
  const std::string first = Place("first"), second = Place("second");
  keys.UseDataDirectories({"", first, second});
  const ProgramEnd end = RunToProgramEnd(LoadDecodeTable);
  EXPECT_EQ(end.exitCode, 2);
  EXPECT_EQ(end.message, "drillrun: cannot find \"decodesq\" in the current directory or in " + first + " or " +
                             second + " (I/O error 2)");
}

}  // namespace
