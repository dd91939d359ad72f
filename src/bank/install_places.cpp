#include "bank/install_places.h"

#include <climits>
#include <filesystem>
#include <system_error>

#include "console/platform.h"

namespace fs = std::filesystem;

namespace {

// A marker holds one path and its line end.
constexpr std::size_t LongestMarker = PATH_MAX + 1;

// The build tree's data directory, named by the marker's first line beside
// a build-tree binary; "" for an installed binary, which has no marker.
std::string BuildTreeData(const fs::path& binaryDirectory) {
  const RegularFileRead marker =
      CurrentFiles().ReadFile((binaryDirectory / DRILLRUN_BUILD_DATA_MARKER).string(), LongestMarker, '\n');
  return marker.outcome == RegularFileRead::Outcome::Read ? marker.bytes : "";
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
