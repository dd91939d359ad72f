#include "fixture_bank.h"

#include "bank/data_files.h"
#include "bank/decode_table.h"
#include "bank/question_bank.h"
#include "bank/question_files.h"
#include "shell/integrity.h"

ScopedWorkingDirectory::ScopedWorkingDirectory(const std::filesystem::path& directory)
    : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(directory);
  ForgetDataDirectory();
}

ScopedWorkingDirectory::~ScopedWorkingDirectory() {
  std::error_code ignored;  // a destructor must not throw; the directory was there on the way in
  std::filesystem::current_path(previous_, ignored);
  ForgetDataDirectory();
}

void LoadFixtureBank() {
  const ScopedWorkingDirectory inFixtureData(FIXTURE_DATA_DIR);
  ResetIntegrityCheck();
  LoadDecodeTable();
  LoadQuestionFiles();
  ClearQuestionFlags();
}
