/*
 * Gives a test its own directory and the file helpers around it, and measures how wide a message's
 * lines are once that directory's path is taken out.
 */
#include "temp_directory.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

TempDirectory::TempDirectory() {
  std::string pattern = (fs::temp_directory_path() / "drillrun-test-XXXXXX").string();
  // mkdtemp replaces the six X's in the string itself, so pattern holds the real path only after
  // this call.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
  path_ = pattern;
}

TempDirectory::~TempDirectory() {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ignored);
}

std::string TempDirectory::Write(const std::string& name, const std::string& bytes) const {
  // The unnamed stream closes at the end of this statement, so the file can be read once the path
  // is returned.
  std::ofstream(path_ / name, std::ios::binary) << bytes;
  return (path_ / name).string();
}

std::string TempDirectory::Read(const std::string& name) const { return ReadFile(path_ / name); }

void TempDirectory::CopyFrom(const fs::path& directory) const {
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
    fs::copy_file(entry.path(), path_ / entry.path().filename(), fs::copy_options::overwrite_existing);
  }
}

std::size_t MessageWidth(const std::string& message, const TempDirectory& dir) {
  const std::string prefix = dir.Path().string() + "/";
  std::string asWritten = message;
  for (std::size_t at; (at = asWritten.find(prefix)) != std::string::npos;) asWritten.erase(at, prefix.size());
  return MessageWidth(asWritten);
}

std::size_t MessageWidth(const std::string& asWritten) {
  std::size_t widest = 0, start = 0;
  while (start <= asWritten.size()) {
    // The last line has no line feed, so npos is clamped to the size: "a\nbcd" gives widths 1 and
    // 3.
    const std::size_t end = std::min(asWritten.find('\n', start), asWritten.size());
    widest = std::max(widest, end - start);
    start = end + 1;
  }
  return widest;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
