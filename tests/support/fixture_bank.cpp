#include "fixture_bank.h"

#include "bank/decode_table.h"
#include "bank/question_bank.h"
#include "bank/question_files.h"
#include "console/integrity.h"

void LoadBank(ScriptedPlatform& platform, const std::filesystem::path& directory) {
  platform.UseDataDirectories({directory.string()});
  ResetIntegrityCheck();
  LoadDecodeTable();
  LoadQuestionFiles();
  ClearQuestionFlags();
}

void LoadFixtureBank(ScriptedPlatform& platform) { LoadBank(platform, FIXTURE_DATA_DIR); }

void DataDirectoryTest::SetUp() {
  ScriptedConsoleTest::SetUp();
  keys.UseDataDirectories({dir.Path().string()});
}
