// Where the data files are looked for: the first of the platform's places
// that holds any of the five files, kept for the run. The first place
// stands for the current directory, the second for the installed bank.
#include <filesystem>
#include <string>

#include "bank/bank_format.h"
#include "bank/data_files.h"
#include "bank/decode_table.h"
#include "bank/question_bank.h"
#include "bank/question_files.h"
#include "temp_directory.h"
#include "console/integrity.h"
#include "scripted_console.h"

namespace {

void LoadTheBank() {
  ResetIntegrityCheck();
  LoadDecodeTable();
  LoadQuestionFiles();
}

class DataFilesTest : public ScriptedConsoleTest {
 protected:
  std::string Place(const std::string& name) const {
    std::filesystem::create_directory(dir / name);
    return (dir / name).string();
  }
  TempDirectory dir;
};

TEST_F(DataFilesTest, TheFirstPlaceHoldingABankFileIsKeptForTheRun) {
  const std::string first = Place("first"), second = Place("second");
  dir.Write("second/DODUVID.hfh", "");
  keys.UseDataDirectories({first, second});
  EXPECT_EQ(DataFilePath("DODUVID.hfm"), second + "/DODUVID.hfm");
  // One run never mixes two banks, even when the files move under it.
  std::filesystem::rename(dir / "second/DODUVID.hfh", dir / "first/DODUVID.hfh");
  EXPECT_EQ(DataFilePath(DecodeTableFileName), second + "/decodesq");
}

TEST_F(DataFilesTest, AWholeBankInTheCurrentDirectoryIsTheOneRead) {
  dir.CopyFrom(FIXTURE_DATA_DIR);
  keys.UseDataDirectories({dir.Path().string(), BANK_DATA_DIR});
  LoadTheBank();
  EXPECT_EQ(DataFilePath(DecodeTableFileName), (dir / DecodeTableFileName).string());
}

TEST_F(DataFilesTest, ACurrentDirectoryWithNoBankFileFallsBackToTheInstalledBank) {
  dir.Write("notes.txt", "not a bank file");
  keys.UseDataDirectories({dir.Path().string(), BANK_DATA_DIR});
  LoadTheBank();
  EXPECT_EQ(DataFilePath(DecodeTableFileName), std::string(BANK_DATA_DIR) + "/decodesq");
  for (int level = 1; level <= LevelCount; ++level) EXPECT_GT(QuestionBank.questionCount[level], 0);
}

// A teacher's bank with one file forgotten is reported, never completed
// from the installed bank, whichever file it is.
TEST_F(DataFilesTest, ABankWithOneFileMissingEndsTheRunWithError2NamingItAndThatPlace) {
  for (const char* missing : BankFileNames) {
    SCOPED_TRACE(missing);
    TempDirectory bank;
    bank.CopyFrom(FIXTURE_DATA_DIR);
    std::filesystem::remove(bank / missing);
    keys.UseDataDirectories({bank.Path().string(), BANK_DATA_DIR});
    const ProgramEnd end = RunToProgramEnd(LoadTheBank);
    EXPECT_EQ(end.exitCode, 2);
    EXPECT_EQ(end.message,
              "drillrun: cannot find \"" + std::string(missing) + "\" in " + bank.Path().string() + " (I/O error 2)");
  }
}

TEST_F(DataFilesTest, ABankFoundNowhereEndsTheRunWithError2NamingTheFileAndEveryPlace) {
  const std::string first = Place("first"), second = Place("second");
  keys.UseDataDirectories({"", first, second});
  const ProgramEnd end = RunToProgramEnd(LoadDecodeTable);
  EXPECT_EQ(end.exitCode, 2);
  EXPECT_EQ(end.message, "drillrun: cannot find \"decodesq\" (I/O error 2) in any of:\n"
                         "  the current directory\n  " + first + "\n  " + second);
}

}  // namespace
