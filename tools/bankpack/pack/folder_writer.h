// Writing a few files into a folder as one change. Each file is written
// whole under a unique name of its own, then all of them are renamed into
// place; a failure on the way puts back what the folder held. No name in
// the folder is ever followed as a link, and a lock file keeps two writers
// of one folder apart.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Left in the folder after the write: removing a lock file that another
// writer may have just opened would let a third one in beside it.
inline constexpr const char* FolderLockName = ".bankpack.lock";

struct FolderFile {
  std::string name;
  std::string bytes;
};

// What becomes of anything already under one of the names, a link included.
enum class ExistingFile {
  Replace,  // the new file takes its place
  Refuse,   // nothing is written
};

// The calls whose failure part way through the writer must undo; tests put
// in their own to fail one at the moment they choose.
struct FolderCalls {
  std::function<ssize_t(int file, const void* bytes, std::size_t count)> write = ::write;
  std::function<int(int file)> fsync = ::fsync;
  std::function<int(int fromFolder, const char* from, int toFolder, const char* to)> renameat = ::renameat;
};

// Writes the files into `directory` (made when missing). `onceLocked`, when
// given, looks at the folder as it stands once no other writer can change it.
// Returns what went wrong, or nothing when every file is in place. After a
// failure the folder holds what it held before, but for an old file that
// could not be put back, which the reason names where it is kept.
std::optional<std::string> WriteFolderFiles(const std::string& directory, const std::vector<FolderFile>& files,
                                            ExistingFile existing, const std::function<void()>& onceLocked = {},
                                            const FolderCalls& calls = {});
