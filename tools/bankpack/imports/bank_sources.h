// Reading a bank's sources into its four levels: a file gives the level its
// name or place says, or, when it holds several levels, each question to
// the level the file names for it. Each level's question count is checked
// here, over all the files that give it; a level without any is a fault
// only where every level is wanted.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "bank/question_bank.h"
#include "bankpack/imports/source_reading.h"
#include "bankpack/model/diagnostic.h"
#include "bankpack/model/question.h"

struct PlacedSource {
  SourceFile file;
  int level = 0;  // 1 to 4, or 0 for a file that tells each question's level
};

// The questions one file gives a level.
struct LevelFile {
  std::string name;  // as diagnostics name it
  std::vector<SourceQuestion> questions;
};

// Levels 1 to 4, each from its files in the order given.
using BankLevels = std::array<std::vector<LevelFile>, LevelCount>;

// Every fault goes to `diagnostics`; the questions come back as far as
// they could be read.
BankLevels ReadBankSources(const std::vector<PlacedSource>& sources, const SourceOptions& options,
                           Diagnostics& diagnostics);
