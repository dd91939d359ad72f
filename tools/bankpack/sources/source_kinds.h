// The kinds of source file the packer reads, told by their names, and how
// a teacher's files are to be taken: what the readers of each format and
// the level lookup share, below the one that reads a file of any kind.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "bank/question_bank.h"
#include "bankpack/model/question.h"

enum class SourceFormat { Bank, Gift, MoodleXml, Csv };

SourceFormat FormatOf(const std::string& path);
// The endings of sources, as messages list them.
constexpr const char* SourceEndings = ".txt, .gift, .xml or .csv";

// The bank's own files hold one level each; the others may hold all four.
bool HoldsSeveralLevels(SourceFormat format);

// How a teacher's files are to be taken.
// Whether the sources must give every level, as a bank to pack does, or
// are taken as they are, as a teacher checks one file.
enum class LevelsWanted { Every, AsGiven };

struct SourceOptions {
  bool firstTwoWrong = false;  // --two-wrong first: of more wrong answers, keep the first two
  std::string encoding;        // --encoding NAME: the CSV files' encoding, when it is not UTF-8
  LevelsWanted levels = LevelsWanted::Every;
};

struct FileQuestions {
  std::array<std::vector<SourceQuestion>, LevelCount> levels;  // levels 1 to 4
  bool stopped = false;  // a fault stopped the reading, so its levels may rightly be empty
};
