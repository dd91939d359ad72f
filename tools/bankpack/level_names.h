// Which source is which level: a file whose name says its level goes to
// that level whatever the order on the command line, four files whose
// names say nothing keep the order given, and a folder gives the four
// files in it that name their levels.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bank/question_bank.h"

// "tri", "eas", "med", "har" for levels 1 to 4: the names the sources go by.
const char* LevelShortName(int level);

// The level (1 to 4) a file's name names, 0 when it names none, -1 when
// it names two. A name names a level when one of its word parts (runs of
// letters) is tri, eas, med or har, or trivial, easy, medium or hard.
int LevelNamedBy(const std::string& path);

struct LevelSources {
  std::array<std::string, LevelCount> paths;  // levels 1 to 4
  std::optional<std::string> usageError;      // why the arguments cannot be taken
};

// The four source paths from the sources given: four files, or one folder.
LevelSources ResolveLevelSources(const std::vector<std::string>& arguments);
