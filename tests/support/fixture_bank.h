// Loading a bank the way start-up loads it, for tests that need real
// questions: the small bank packed from tests/fixtures/bank, or any other.
#pragma once

#include <filesystem>

#include "console/scripted_backend.h"
#include "scripted_console.h"
#include "temp_directory.h"

// Resets the integrity check, points the platform's data files at
// `directory`, then LoadDecodeTable, LoadQuestionFiles and
// ClearQuestionFlags. The progress line is written (and wiped) at the
// cursor. `platform` must be the installed one.
void LoadBank(ScriptedPlatform& platform, const std::filesystem::path& directory);

// LoadBank of FIXTURE_DATA_DIR.
void LoadFixtureBank(ScriptedPlatform& platform);

// A scripted console whose data files are read from a directory of the
// test's own, empty at the start.
class DataDirectoryTest : public ScriptedConsoleTest {
 protected:
  void SetUp() override;
  TempDirectory dir;
};
