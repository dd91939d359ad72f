// Where the bank is read from: the first of the places that holds any of
// the five files, kept for the run. The first place stands for the current
// directory, the second for the installed bank.
#include "bank/bank_directory.h"

#include <filesystem>
#include <string>

#include "bank/bank_format.h"
#include "bank/question_bank.h"
#include "bank/question_files.h"
#include "fixture_bank.h"
#include "scripted_console.h"
#include "shell/bank_loading.h"
#include "temp_directory.h"

namespace {

const std::filesystem::path FixtureData = FIXTURE_DATA_DIR;

void LoadTheBank() { LoadQuestionFilesOrEnd(LoadDecodeTableOrEnd()); }

using BankDirectoryTest = ScriptedConsoleTest;

TEST_F(BankDirectoryTest, TheFirstPlaceHoldingABankFileIsKeptForTheRun) {
  platform.PutFile("second/DODUVID.hfh", "");
  UseBankPlaces({"first", "second"});
  EXPECT_EQ(BankFilePath("DODUVID.hfm"), "second/DODUVID.hfm");
  // One run never mixes two banks, even when the files move under it.
  platform.PutFile("first/DODUVID.hfh", "");
  EXPECT_EQ(BankFilePath(DecodeTableFileName), "second/decodesq");
}

TEST_F(BankDirectoryTest, AWholeBankInTheCurrentDirectoryIsTheOneRead) {
  PutBankFilesFrom(platform, FIXTURE_DATA_DIR);
  UseBankPlaces({"", BANK_DATA_DIR});
  LoadTheBank();
  EXPECT_EQ(BankFilePath(DecodeTableFileName), DecodeTableFileName);
}

TEST_F(BankDirectoryTest, ACurrentDirectoryWithNoBankFileFallsBackToTheInstalledBank) {
  platform.PutFile("notes.txt", "not a bank file");
  UseBankPlaces({"", BANK_DATA_DIR});
  LoadTheBank();
  EXPECT_EQ(BankFilePath(DecodeTableFileName), std::string(BANK_DATA_DIR) + "/decodesq");
  for (int level = 1; level <= LevelCount; ++level) EXPECT_GT(QuestionBank.questionCount[level], 0);
}

// A teacher's bank with one file forgotten is reported, never completed
// from the installed bank, whichever file it is.
TEST_F(BankDirectoryTest, ABankWithOneFileMissingEndsTheRunWithError2NamingItAndThatPlace) {
  for (const char* missing : BankFileNames) {
    SCOPED_TRACE(missing);
    ScriptedPlatform partialBank;
    InstallPlatform(partialBank);
    for (const char* name : BankFileNames) {
      if (name != missing) partialBank.PutFile(std::string("mine/") + name, ReadFile(FixtureData / name));
    }
    UseBankPlaces({"mine", BANK_DATA_DIR});
    const ProgramEnd end = RunToProgramEnd(LoadTheBank);
    EXPECT_EQ(end.exitCode, 2);
    EXPECT_EQ(end.message, "drillrun: cannot find \"" + std::string(missing) + "\" in mine (I/O error 2)");
  }
}

TEST_F(BankDirectoryTest, ABankFoundNowhereEndsTheRunWithError2NamingTheFileAndEveryPlace) {
  UseBankPlaces({"", "first", "second"});
  const ProgramEnd end = RunToProgramEnd(LoadDecodeTableOrEnd);
  EXPECT_EQ(end.exitCode, 2);
  EXPECT_EQ(end.message, "drillrun: cannot find \"decodesq\" (I/O error 2) in any of:\n"
                         "  the current directory\n  first\n  second");
}

// A pack cut short leaves its journal: the drill reads no file while it is
// there, whether it was there at the start or came while the files loaded.
TEST_F(BankDirectoryTest, APackNotFinishedEndsTheRunWith75SayingHowToFinishIt) {
  for (const char* journal : {ChangeJournalName, UndoJournalName}) {
    for (const int cameAtLevel : {0, 3}) {
      SCOPED_TRACE(std::string(journal) + " at level " + std::to_string(cameAtLevel));
      ScriptedPlatform packing;
      InstallPlatform(packing);
      PutBankFilesFrom(packing, FIXTURE_DATA_DIR);
      if (cameAtLevel == 0) packing.PutFile(journal, "");
      UseBankPlaces({"", BANK_DATA_DIR});
      const ProgramEnd end = RunToProgramEnd([&] {
        const LoadedDecodeTable table = LoadDecodeTableOrEnd();
        const BankResult<std::uint64_t> loaded = LoadQuestionFiles(table, [&](int level) {
          if (level == cameAtLevel) packing.PutFile(journal, "");
        });
        if (!loaded) EndWithBankFault(loaded.Fault());
      });
      EXPECT_EQ(end.exitCode, 75);
      EXPECT_EQ(end.message, "drillrun: a pack into the current directory did not finish (" + std::string(journal) +
                                 " is there);\npack the bank again, or run any bankpack command that reads the "
                                 "folder, to\nfinish it");
    }
  }
}

}  // namespace
