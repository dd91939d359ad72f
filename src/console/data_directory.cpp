#include "console/data_directory.h"

#include <filesystem>
#include <system_error>

namespace {

bool Holds(const std::string& place, const std::string& name) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::path(place.empty() ? "." : place) / name, error);
}

}  // namespace

DataDirectory FindDataDirectory(const std::vector<std::string>& places, const std::string& marker) {
  for (const std::string& place : places) {
    if (Holds(place, marker)) return {place, {place}};
  }
  return {places.empty() ? std::string() : places.front(), places};
}
