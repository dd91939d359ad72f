// Reading one source file of whatever format its name says into the
// questions of the levels it holds.
#pragma once

#include <array>
#include <vector>

#include "bank/question_bank.h"
#include "bankpack/diagnostic.h"
#include "bankpack/source_parser.h"

struct FileQuestions {
  std::array<std::vector<SourceQuestion>, LevelCount> levels;  // levels 1 to 4
};

// `level` is the one the file's name or place gives it (1 to 4).
FileQuestions ReadSourceQuestions(const SourceFile& source, int level, Diagnostics& diagnostics);
