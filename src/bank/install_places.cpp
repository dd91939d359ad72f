/*
 * Lists the directories to search for the bank, in order, from where the running program lies.
 */
#include "bank/install_places.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The build tree's data directory, named by the marker beside a build-tree
// binary; "" for an installed binary, which has no marker.
std::string BuildTreeData(const fs::path& binaryDirectory) {
  std::ifstream marker(binaryDirectory / DRILLRUN_BUILD_DATA_MARKER);
  std::string directory;
  if (marker) std::getline(marker, directory);
  return directory;
}

std::vector<std::string> DataPlacesFor(const fs::path& executable) {
  // The current directory comes first, which also keeps places.back() valid below.
  std::vector<std::string> places = {""};
  if (!executable.empty()) {
    const fs::path binaryDirectory = executable.parent_path();
    const std::string buildData = BuildTreeData(binaryDirectory);
    if (!buildData.empty()) {
      places.push_back(buildData);
      // A build-tree binary uses its own data, so no installed or configured place is added.
      return places;
    }
    places.push_back(binaryDirectory.string());
    places.push_back((binaryDirectory / DRILLRUN_DATA_FROM_BINARY).lexically_normal().string());
  }
  const std::string configured = DRILLRUN_CONFIGURED_DATA_DIR;
  if (places.back() != configured) places.push_back(configured);
  return places;
}

}  // namespace

std::vector<std::string> ProgramBankPlaces() {
  std::error_code error;
  // When the link cannot be read, the empty path leaves at most the current directory and the
  // configured one.
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return DataPlacesFor(error ? fs::path() : executable);
}
