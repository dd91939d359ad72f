/*
 * Loads a bank into the shared QuestionBank by start-up's own steps, or copies bank files from
 * disk into the scripted platform.
 */
#include "fixture_bank.h"

#include "bank/bank_directory.h"
#include "bank/bank_format.h"
#include "bank/question_bank.h"
#include "engine/integrity.h"
#include "shell/bank_loading.h"
#include "temp_directory.h"

void LoadBank(const std::string& place) {
  UseBankPlaces({place});
  ResetIntegrityCheck();
  // The decode table loads first, since its result is the argument here.
  LoadQuestionFilesOrEnd(LoadDecodeTableOrEnd());
  CheckQuestionFileDigests(QuestionBank);
  ClearQuestionFlags();
}

void LoadFixtureBank() { LoadBank(FIXTURE_DATA_DIR); }

void PutBankFilesFrom(ScriptedPlatform& platform, const std::filesystem::path& directory) {
  // Held under the bare name, without the directory.
  for (const char* name : BankFileNames) platform.PutFile(name, ReadFile(directory / name));
}
