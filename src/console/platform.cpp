/*
 * Default bodies for the virtual calls a backend may leave alone: the file calls forward to free
 * functions, and the time calls read the standard clocks.
 */
#include "console/platform.h"

#include <chrono>


RegularFileRead FileSystem::ReadFile(const std::string& path, std::size_t maxBytes, std::optional<char> stopByte) {
  return ReadRegularFile(path, maxBytes, stopByte);
}

std::optional<bool> FileSystem::Exists(const std::string& path) { return PathExists(path); }

// The leading :: picks the free function; without it the member would call itself without end.
int FileSystem::AppendToFile(const std::string& path, std::string_view bytes) { return ::AppendToFile(path, bytes); }

AppendFileStart FileSystem::StartAppend(const std::string& path, std::string_view header) {
  return StartAppendFile(path, header);
}

std::uint64_t Platform::MonotonicMillis() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::int64_t Platform::WallClockSeconds() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}
