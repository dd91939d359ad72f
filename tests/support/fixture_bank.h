// The small bank packed from tests/fixtures/bank, loaded the way start-up
// loads it, for tests that need real questions.
#pragma once

#include <filesystem>

// Works in another directory for its lifetime and forgets the data
// directory chosen before, on the way in and on the way out, so loads
// inside look in the new directory and loads after it look afresh.
class ScopedWorkingDirectory {
 public:
  explicit ScopedWorkingDirectory(const std::filesystem::path& directory);
  ~ScopedWorkingDirectory();
  ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
  ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

// Resets the integrity check, then LoadDecodeTable,
// LoadQuestionFiles and ClearQuestionFlags in FIXTURE_DATA_DIR; the
// current directory is restored afterwards. The progress line is written
// (and wiped) at the cursor. Needs an installed platform.
void LoadFixtureBank();
