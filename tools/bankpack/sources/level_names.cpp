/*
 * Turns command-line arguments into sources paired with levels, or into a usage message when they
 * cannot be taken. ResolveLevelSources chooses the route: a folder is searched, arguments with a
 * file that may hold several levels are split into named and unnamed ones, and plain sources are
 * placed by name or by position. The routes that go by name meet in ByName, which refuses a level
 * named twice. Level 0 stands for "names none" throughout, and must be sorted out before a level
 * is used as an index.
 */
#include "bankpack/sources/level_names.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "bankpack/sources/source_kinds.h"

namespace {

namespace fs = std::filesystem;

// Index 0 is level 1. The words are in lower case because LevelOfWord lowers its argument before
// comparing.
constexpr std::array<const char*, LevelCount> LongNames = {"trivial", "easy", "medium", "hard"};

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// The level of one word, 0 for none.
int LevelOfWord(std::string_view part) {
  std::string word(part);
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
  for (int level = 1; level <= LevelCount; ++level) {
    if (word == LevelShortNames[level - 1] || word == LongNames[level - 1]) return level;
  }
  return 0;
}

// Places the named files by level; a level named twice is an error.
LevelSources ByName(const std::vector<std::string>& paths) {
  // The slots are filled by level and read back from 1 to 4, so the result is in level order
  // whatever the order of the paths.
  LevelSources sources;
  std::array<std::string, LevelCount> named;
  for (const std::string& path : paths) {
    // The paths must all name a level: a 0 here would index before the array. The callers sort
    // such paths out first.
    const int level = LevelNamedBy(path);
    std::string& place = named[level - 1];
    if (!place.empty()) return {{}, Quoted(place) + " and " + Quoted(path) + " both name " + LevelLabel(level)};
    place = path;
  }
  for (int level = 1; level <= LevelCount; ++level) {
    if (!named[level - 1].empty()) sources.sources.push_back({named[level - 1], level});
  }
  return sources;
}

// Sources of level 0 match no level asked for, so a file that tells its questions' levels itself
// does not count here.
bool NamesLevel(const LevelSources& sources, int level) {
  return std::any_of(sources.sources.begin(), sources.sources.end(),
                     [&](const SourcePlace& place) { return place.level == level; });
}

bool MayHoldSeveralLevels(const std::string& path) { return HoldsSeveralLevels(FormatOf(path)); }

bool IsLevelSourceCandidate(const fs::directory_entry& entry) {
  // With an error code the file check gives false on failure instead of throwing, so an entry that
  // cannot be examined is passed over.
  std::error_code error;
  const std::string path = entry.path().string();
  return entry.is_regular_file(error) && (entry.path().extension() == ".txt" || MayHoldSeveralLevels(path)) &&
         LevelNamedBy(path) != 0;
}

bool IsExportOfSeveralLevels(const fs::directory_entry& entry) {
  std::error_code error;
  const std::string path = entry.path().string();
  return entry.is_regular_file(error) && MayHoldSeveralLevels(path) && LevelNamedBy(path) == 0;
}

// Four sources that name no level and hold one each give levels 1 to 4 in order.
bool FourInLevelOrder(const std::vector<std::string>& paths) {
  return paths.size() == LevelCount && std::none_of(paths.begin(), paths.end(), [](const std::string& path) {
           return LevelNamedBy(path) != 0 || MayHoldSeveralLevels(path);
         });
}

// Files named for a level give that level; the others tell each
// question's level, which a .txt source cannot.
LevelSources WithFilesOfSeveralLevels(const std::vector<std::string>& paths, LevelsWanted wanted) {
  std::vector<std::string> named, unnamed;
  for (const std::string& path : paths) {
    const int level = LevelNamedBy(path);
    if (level == 0 && !MayHoldSeveralLevels(path)) {
      return {{}, Quoted(path) + " names no level; a .txt source holds one level, which its name names (tri, eas, "
                                 "med or har)"};
    }
    (level == 0 ? unnamed : named).push_back(path);
  }
  LevelSources sources = ByName(named);
  if (sources.usageError) return sources;
  // Missing levels are an error only if no unnamed file is there: such a file may supply any of
  // them, which is not known until it is read.
  for (int level = 1; level <= LevelCount && unnamed.empty() && wanted == LevelsWanted::Every; ++level) {
    if (!NamesLevel(sources, level)) return {{}, "no source gives " + LevelLabel(level)};
  }
  // These follow the named files, in the order of the arguments.
  for (const std::string& path : unnamed) sources.sources.push_back({path, 0});
  return sources;
}

// The files named for a level, or else the one file that tells each
// question's level, as a folder holding a single export of a course does.
LevelSources FromFolder(const std::string& folder, LevelsWanted wanted) {
  std::vector<std::string> named, ofSeveralLevels;
  std::error_code error;
  // Only the folder itself is listed, not its subfolders. A failed step ends the loop with the
  // error set, so a listing broken off halfway is reported below instead of being taken for a full
  // one.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (IsLevelSourceCandidate(*it)) named.push_back(it->path().string());
    if (IsExportOfSeveralLevels(*it)) ofSeveralLevels.push_back(it->path().string());
  }
  if (error) return {{}, "cannot read the folder " + folder + ": " + error.message()};
  // A single export counts only when no file names a level. Beside har.txt, an export called
  // course.xml is left out.
  if (named.empty() && ofSeveralLevels.size() == 1) return {{{ofSeveralLevels.front(), 0}}, std::nullopt};
  std::sort(named.begin(), named.end());  // the same message whatever the folder's order
  LevelSources sources = ByName(named);
  // A level named twice is still reported on this way out, as ByName has put it in the result.
  if (wanted == LevelsWanted::AsGiven && !named.empty()) return sources;
  // The first missing level sets the error and so ends the loop. A folder with no named file and
  // two exports also ends here, with level 1 reported, since nothing tells which export is meant.
  for (int level = 1; level <= LevelCount && !sources.usageError; ++level) {
    if (!NamesLevel(sources, level)) {
      sources.usageError = "the folder " + folder + " holds no source (" + SourceEndings + ") named for " + LevelLabel(level);
    }
  }
  return sources;
}

}  // namespace

// The level must be 1 to 4, as in LevelLabel; neither checks it.
const char* LevelShortName(int level) { return LevelShortNames[level - 1]; }

std::string LevelLabel(int level) {
  return "level " + std::to_string(level) + " (" + LevelShortNames[level - 1] + ")";
}

int LevelNamedBy(const std::string& path) {
  const std::string name = fs::path(path).stem().string();
  const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  // The search runs backwards, and base() turns each reverse position into the forward one just
  // after it. For "physics-har2" it skips the 2, then stops at the hyphen, which leaves "har". A
  // name without letters gives an empty word and so 0.
  const auto end = std::find_if(name.rbegin(), name.rend(), isLetter);
  const auto begin = std::find_if_not(end, name.rend(), isLetter);
  return LevelOfWord(std::string(begin.base(), end.base()));
}

int LevelNamedByCategory(std::string_view part) {
  // One digit from 1 to 4 is the level itself. "0", "5" and "12" go on to the word comparison,
  // which finds nothing.
  if (part.size() == 1 && part[0] >= '1' && part[0] < '1' + LevelCount) return part[0] - '0';
  return LevelOfWord(part);
}

LevelSources ResolveLevelSources(const std::vector<std::string>& arguments, LevelsWanted wanted) {
  std::error_code error;
  if (arguments.empty() && wanted == LevelsWanted::AsGiven) return {{}, "no source given; give the files, or a folder"};
  if (arguments.size() == 1 && fs::is_directory(arguments.front(), error)) return FromFolder(arguments.front(), wanted);
  // When fewer levels will do, har.txt alone goes this way and gives level 4. Four .txt files that
  // name nothing do not, since their order alone gives their levels.
  if (std::any_of(arguments.begin(), arguments.end(), MayHoldSeveralLevels) ||
      (wanted == LevelsWanted::AsGiven && !FourInLevelOrder(arguments))) {
    return WithFilesOfSeveralLevels(arguments, wanted);
  }
  if (arguments.size() == 1) {
    return {{}, Quoted(arguments.front()) + " is not a folder; give a folder or the four source files"};
  }
  // Past this check there are exactly four paths, which the copy into the fixed array below relies
  // on.
  if (arguments.size() != LevelCount) {
    return {{}, "four source files are needed, one per level, or one folder; " + std::to_string(arguments.size()) +
                    " given"};
  }
  std::vector<std::string> named, unnamed;
  for (const std::string& path : arguments) {
    const int level = LevelNamedBy(path);
    (level == 0 ? unnamed : named).push_back(path);
  }
  if (named.empty()) {
    std::array<std::string, LevelCount> inOrder;
    std::copy(arguments.begin(), arguments.end(), inOrder.begin());
    return {InLevelOrder(inOrder), std::nullopt};
  }
  // A mix is refused because the place of an unnamed file would be a guess: it could follow the
  // order given or fill the level left over.
  if (!unnamed.empty()) {
    return {{}, Quoted(named.front()) + " names its level but " + Quoted(unnamed.front()) +
                    " does not; name all four sources by level (tri, eas, med, har) or none"};
  }
  return ByName(named);
}

std::vector<SourcePlace> InLevelOrder(const std::array<std::string, LevelCount>& paths) {
  std::vector<SourcePlace> places;
  for (int level = 1; level <= LevelCount; ++level) places.push_back({paths[level - 1], level});
  return places;
}
