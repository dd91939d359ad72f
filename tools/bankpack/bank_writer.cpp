/*
 * Writes a packed bank's files in two passes: each text goes to a .part file beside its target,
 * and the renaming to the final names starts only when every one is written. The first failure
 * stops both passes and becomes the returned text; leftover .part files are removed either way.
 */
#include "bankpack/bank_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// What went wrong, or nothing.
std::optional<std::string> WriteFile(const std::filesystem::path& path, const std::string& contents) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return "cannot write " + path.string() + ": " + std::strerror(errno);
  const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
  const int writeError = errno;
  // fclose flushes what is still buffered, so a full disk may show only here. It comes first in
  // the test to close the file even after a short write, whose errno was saved because fclose may
  // change it.
  if (std::fclose(file) != 0 || !written) {
    return "cannot write " + path.string() + ": " + std::strerror(written ? errno : writeError);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> WriteBankFiles(const std::string& directory,
                                          const std::array<std::string, BankFileCount>& contents) {
  const std::filesystem::path dir(directory);
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) return "cannot make the directory " + directory + ": " + error.message();

  std::array<std::filesystem::path, BankFileCount> partial;
  std::optional<std::string> failure;
  for (int i = 0; i < BankFileCount && !failure; ++i) {
    partial[i] = dir / (std::string(BankFileNames[i]) + ".part");
    failure = WriteFile(partial[i], contents[i]);
  }
  for (int i = 0; i < BankFileCount && !failure; ++i) {
    std::filesystem::rename(partial[i], dir / BankFileNames[i], error);
    if (error) failure = "cannot write " + (dir / BankFileNames[i]).string() + ": " + error.message();
  }
  // An empty path was never reached by the first pass; a renamed one is gone, which remove does
  // not report as an error.
  for (const std::filesystem::path& path : partial) {
    if (!path.empty()) std::filesystem::remove(path, error);
  }
  return failure;
}
