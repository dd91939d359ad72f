#include "bank/data_files.h"

#include <filesystem>
#include <system_error>

#include "bank/bank_format.h"
#include "console/console.h"
#include "console/platform.h"

namespace {

// The place that holds any of the five files is the bank, so a file left
// out of a teacher's bank is reported, not taken from the installed one.
const DataDirectory& BankDirectory() {
  static const std::vector<std::string> bankFiles(BankFileNames.begin(), BankFileNames.end());
  return CurrentPlatform().DataDirectoryHoldingAnyOf(bankFiles);
}

std::string PathIn(const std::string& directory, const std::string& name) {
  return directory.empty() ? name : directory + "/" + name;
}

std::string PlaceName(const std::string& directory) {
  return directory.empty() ? "the current directory" : directory;
}

// Where a missing file was looked for: the one directory the bank was
// found in, or every place when the bank was found nowhere.
std::string PlacesLookedIn() {
  const std::vector<std::string>& places = BankDirectory().lookedIn;
  std::string named;
  for (std::size_t k = 0; k < places.size(); ++k) {
    named += (k == 0 ? "" : k == 1 ? " or in " : " or ") + PlaceName(places[k]);
  }
  return named;
}

}  // namespace

std::string DataFilePath(const std::string& name) { return PathIn(BankDirectory().path, name); }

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
