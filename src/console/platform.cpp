#include "console/platform.h"

#include "console/real_files.h"

RegularFileRead Platform::ReadFile(const std::string& path, std::size_t maxBytes, std::optional<char> stopByte) {
  return ReadRegularFile(path, maxBytes, stopByte);
}

std::optional<bool> Platform::Exists(const std::string& path) { return PathExists(path); }

int Platform::AppendToFile(const std::string& path, std::string_view bytes) { return ::AppendToFile(path, bytes); }
