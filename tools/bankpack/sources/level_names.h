// Which source is which level: a file whose name says its level goes to
// that level whatever the order on the command line, four .txt files whose
// names say nothing keep the order given, a file of another format that
// names none tells each question's level itself, and a folder gives the
// files in it that name their levels.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bank/question_bank.h"
#include "bankpack/sources/source_kinds.h"

// "tri", "eas", "med", "har" for levels 1 to 4: the names the sources go by.
const char* LevelShortName(int level);
// "level 1 (tri)", as messages name a level.
std::string LevelLabel(int level);

// The level (1 to 4) a category's last part or a level cell names, 0 for
// none: the whole of it is tri, eas, med or har, or trivial, easy, medium
// or hard, in any case, or the level's number. "Tri-state buffers" names
// none, as a topic of the subject may hold a level's word.
int LevelNamedByCategory(std::string_view part);
// The level a file's name names, 0 for none: the last word part (run of
// letters) of the name without its ending is a level's short or long name,
// so physics-har.txt is level 4 and tri-state-logic.gift names none.
int LevelNamedBy(const std::string& path);

struct SourcePlace {
  std::string path;
  int level = 0;  // 1 to 4, or 0 for a file that tells each question's level

  bool operator==(const SourcePlace&) const = default;
};

struct LevelSources {
  std::vector<SourcePlace> sources;       // in the order given
  std::optional<std::string> usageError;  // why the arguments cannot be taken
};

// The sources given: files that name their levels (or four .txt files in
// level order), files that tell each question's level, or one folder of
// files that name their levels or holding one file that tells each
// question's level. With LevelsWanted::AsGiven any of these may give fewer
// than the four levels.
LevelSources ResolveLevelSources(const std::vector<std::string>& arguments,
                                 LevelsWanted wanted = LevelsWanted::Every);

// Four paths of levels 1 to 4, in that order.
std::vector<SourcePlace> InLevelOrder(const std::array<std::string, LevelCount>& paths);
