/*
 * Chooses the directory a run reads from by probing each candidate place in order for the marker
 * files, without opening them.
 */
#include "console/data_directory.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

bool HoldsAnyOf(const std::string& place, const std::vector<std::string>& names) {
  return std::ranges::any_of(names, [&](const std::string& name) {
    std::error_code error;
    // With an error code passed, a place that cannot be examined counts as lacking the file.
    return std::filesystem::exists(std::filesystem::path(place.empty() ? "." : place) / name, error);
  });
}

}  // namespace

DataDirectory FindDataDirectory(const std::vector<std::string>& places, const std::vector<std::string>& markers) {
  for (const std::string& place : places) {
    if (HoldsAnyOf(place, markers)) return {place, {place}};
  }
  return {places.empty() ? std::string() : places.front(), places};
}
