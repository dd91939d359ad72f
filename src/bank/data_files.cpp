#include "bank/data_files.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "bank/bank_format.h"
#include "console/console.h"

namespace {

struct DataDirectory {
  std::string directory;  // empty for the current directory
  bool holdsDecodeTable;  // false when no place held "decodesq"
};

std::optional<DataDirectory> chosen;
std::optional<std::string> overridden;  // the directories a test looks in instead

std::vector<std::string> BuiltInDataDirectories() {
  std::vector<std::string> directories;
  const std::string list = overridden.value_or(DRILLRUN_DATA_DIRS);
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(':', start), list.size());
    if (end > start) directories.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return directories;
}

std::string PathIn(const std::string& directory, const std::string& name) {
  return directory.empty() ? name : directory + "/" + name;
}

bool Holds(const std::string& directory, const std::string& name) {
  std::error_code error;
  return std::filesystem::exists(PathIn(directory, name), error);
}

const DataDirectory& ChosenDirectory() {
  if (!chosen) {
    chosen = DataDirectory{"", Holds("", DecodeTableFileName)};
    if (!chosen->holdsDecodeTable) {
      for (const std::string& directory : BuiltInDataDirectories()) {
        if (Holds(directory, DecodeTableFileName)) {
          chosen = DataDirectory{directory, true};
          break;
        }
      }
    }
  }
  return *chosen;
}

std::string PlaceName(const std::string& directory) {
  return directory.empty() ? "the current directory" : directory;
}

// Where a missing file was looked for: the one directory the bank was
// found in, or every place when the bank was found nowhere.
std::string PlacesLookedIn() {
  const DataDirectory& place = ChosenDirectory();
  if (place.holdsDecodeTable) return PlaceName(place.directory);
  std::string places = PlaceName("");
  const char* joint = " or in ";
  for (const std::string& directory : BuiltInDataDirectories()) {
    places += joint + directory;
    joint = " or ";
  }
  return places;
}

}  // namespace

std::string DataFilePath(const std::string& name) { return PathIn(ChosenDirectory().directory, name); }

void ForgetDataDirectory() { chosen.reset(); }

void OverrideDataDirectories(const std::optional<std::string>& directories) {
  overridden = directories;
  chosen.reset();
}

DataFile OpenDataFile(const std::string& name, std::size_t maxBytes) {
  const std::string path = DataFilePath(name);
  std::error_code error;
  const bool present = std::filesystem::exists(path, error);
  // An error other than "not there" (a directory we may not read) is left
  // to the reader, which reports it with its own I/O error number.
  if (!present && !error) {
    EndProgramWithError(IoError::FileNotFound, "drillrun: cannot find \"" + name + "\" in " +
                                                   PlacesLookedIn() + " (I/O error 2)");
  }
  return DataFile(path, maxBytes);
}

void EndWithMalformedData(const DataFile& file, const std::string& problem) {
  EndProgramWithError(MalformedDataFile, "drillrun: " + file.Path() + ": " + problem);
}

void EndWithMalformedLine(const DataFile& file, int line, const std::string& problem) {
  EndProgramWithError(MalformedDataFile, "drillrun: " + LineMessage(file.Path(), line, problem));
}
