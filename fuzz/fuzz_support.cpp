/*
 * Turns one fuzz input into the files a target needs and gives them somewhere to live. Disk files
 * go through WriteFile and ReadWholeFile, while PutFile stores in a scripted platform that lasts
 * for the whole process. PutFile builds its paths from the same private directory that
 * InstallScriptedConsole names as the bank's place, so loaders look where the files were put.
 * Trouble in the helpers ends in Finding as well, which aborts.
 */
#include "fuzz_support.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "bank/bank_directory.h"
#include "scripted_platform.h"

namespace fs = std::filesystem;

std::vector<std::string> SplitParts(const std::uint8_t* data, std::size_t size, std::size_t count) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> parts;
  std::size_t start = 0;
  // Stops one short of count, so the last part takes all that remains, further separators
  // included: with count 2, "a", "b" and "c" between separators give "a" and then "b" and "c"
  // still joined.
  while (parts.size() + 1 < count) {
    const std::size_t end = input.find(PartSeparator, start);
    if (end == std::string_view::npos) break;
    parts.emplace_back(input.substr(start, end - start));
    start = end + PartSeparator.size();
  }
  parts.emplace_back(input.substr(std::min(start, input.size())));
  parts.resize(count);
  return parts;
}

std::string JoinParts(const std::vector<std::string>& parts) {
  std::string joined;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) joined += PartSeparator;
    joined += parts[k];
  }
  return joined;
}

namespace {

struct OwnDirectory {
  fs::path path;
  OwnDirectory() {
    // mkdtemp replaces the six X in place, so it needs this writable string, which then holds the
    // real path.
    std::string pattern = (fs::temp_directory_path() / "drillrun-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) Finding("cannot make a temporary directory");
    path = pattern;
  }
  ~OwnDirectory() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

}  // namespace

const fs::path& PrivateDirectory() {
  static const OwnDirectory directory;
  return directory.path;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  // A new file, not a truncated one: some file systems flush a file
  // rewritten over its old contents to disk on close, a thousand times slower.
  std::error_code ignored;
  fs::remove(path, ignored);
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) Finding("cannot write " + path.string());
}

namespace {
ScriptedPlatform platform;
}  // namespace

std::string ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Finding("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void InstallScriptedConsole() {
  // The static's initializer does the work, so later calls change nothing and the platform keeps
  // its state between inputs.
  static const bool installed = (InstallPlatform(platform), UseBankPlaces({PrivateDirectory().string()}), true);
  (void)installed;
}

void PutFile(const std::string& name, std::string_view bytes) {
  platform.PutFile((PrivateDirectory() / name).string(), std::string(bytes));
}

void Finding(const std::string& what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
  std::abort();
}
