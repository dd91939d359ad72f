/*
 * Settles which directory the bank is read from and builds file paths in it. The first request
 * takes the earliest place holding at least one bank file, and the choice then stands until
 * UseBankPlaces sets new places. Places must therefore be set before paths are asked for.
 */
#include "bank/bank_directory.h"

#include <algorithm>
#include <optional>

#include "bank/bank_format.h"
#include "console/platform.h"

namespace {

// An empty place leaves file names bare, hence relative to the current directory.
std::vector<std::string> bankPlaces{""};      // where to look, in order
std::optional<BankDirectory> bankDirectory;  // chosen on the first look, kept for the run

std::string PathIn(const std::string& directory, const std::string& name) {
  return directory.empty() ? name : directory + "/" + name;
}

bool HoldsABankFile(const std::string& place) {
  return std::ranges::any_of(BankFileNames, [&](const char* name) {
    // A failed existence check counts as not found.
    return CurrentFiles().Exists(PathIn(place, name)).value_or(false);
  });
}

}  // namespace

void UseBankPlaces(std::vector<std::string> places) {
  bankPlaces = std::move(places);
  bankDirectory.reset();
}

const BankDirectory& TheBankDirectory() {
  if (!bankDirectory) {
    const auto found = std::ranges::find_if(bankPlaces, HoldsABankFile);
    if (found != bankPlaces.end()) {
      bankDirectory = BankDirectory{*found, {*found}};
    } else {
      // With no bank file anywhere, the first place still supplies the path, and all places are
      // kept beside it.
      bankDirectory = BankDirectory{bankPlaces.empty() ? std::string() : bankPlaces.front(), bankPlaces};
    }
  }
  return *bankDirectory;
}

std::string BankFilePath(const std::string& name) { return PathIn(TheBankDirectory().path, name); }
