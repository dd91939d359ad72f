// Loading a bank the way start-up loads it, for tests that need real
// questions: the small bank packed from tests/fixtures/bank, or any other.
#pragma once

#include <filesystem>
#include <string>

#include "scripted_console.h"
#include "scripted_platform.h"

// Resets the integrity check, has the bank read from `place` ("" is the
// current directory, where a test's files held in memory stand), then loads
// it as start-up does (a fault ends the run) and clears the question flags.
// The progress line is written (and wiped) at the cursor.
void LoadBank(const std::string& place);

// LoadBank of FIXTURE_DATA_DIR.
void LoadFixtureBank();

// The five files of the bank in `directory`, held in memory in the current directory.
void PutBankFilesFrom(ScriptedPlatform& platform, const std::filesystem::path& directory);

// A scripted console whose bank files are held in memory in the current
// directory, none at the start.
class MemoryBankTest : public ScriptedConsoleTest {
 protected:
  void PutBankFile(const std::string& name, const std::string& bytes) { platform.PutFile(name, bytes); }
  std::string BankFile(const std::string& name) const { return platform.FileHeld(name).value_or(""); }
};
