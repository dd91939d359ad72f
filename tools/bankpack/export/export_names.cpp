/*
 * Builds both names from the level's short name; questions count from 1, hence n + 1.
 */
#include "bankpack/export/export_names.h"

#include "bankpack/sources/level_names.h"

std::string ExportCategory(int level) { return std::string("$course$/drillrun/") + LevelShortName(level); }

std::string ExportQuestionName(int level, std::size_t n) {
  return std::string(LevelShortName(level)) + " " + std::to_string(n + 1);
}
