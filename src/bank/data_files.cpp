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
// found in, or, when it was found nowhere, every place on a line of its
// own, so that no line runs past the screen's width for the list's sake.
std::string MissingFileMessage(const std::string& name) {
  const std::vector<std::string>& places = BankDirectory().lookedIn;
  const std::string missing = "drillrun: cannot find \"" + name + "\"";
  if (places.size() == 1) return missing + " in " + PlaceName(places.front()) + " (I/O error 2)";
  std::string message = missing + " (I/O error 2) in any of:";
  for (const std::string& place : places) message += "\n  " + PlaceName(place);
  return message;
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
    EndProgramWithError(IoError::FileNotFound, MissingFileMessage(name));
  }
  return DataFile(path, maxBytes);
}

void EndWithMalformedData(const DataFile& file, const std::string& problem) {
  EndProgramWithError(MalformedDataFile, "drillrun: " + file.Path() + ": " + problem);
}

void EndWithMalformedLine(const DataFile& file, int line, const std::string& problem) {
  EndProgramWithError(MalformedDataFile, "drillrun: " + LineMessage(file.Path(), line, problem));
}
