// Writing a few files into a folder as one change. Each file is written
// whole under a unique name of its own, then a journal of the change
// (folder_journal.h), then all of them are renamed into place; a failure
// on the way puts back what the folder held, and a change cut short by a
// kill or a power cut is completed or undone by the next writer before it
// does anything else. No name in the folder is ever followed as a link,
// and a lock file keeps two writers of one folder apart. One file alone (an
// export) is written old-or-new with neither journal nor lock.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bankpack/pack/folder_journal.h"

// Left in the folder after the write: removing a lock file that another
// writer may have just opened would let a third one in beside it.
inline constexpr const char* FolderLockName = ".bankpack.lock";

struct FolderFile {
  std::string name;
  std::string bytes;
};

// The calls whose failure part way through the writer must undo; tests put
// in their own to fail one at the moment they choose.
struct FolderCalls {
  std::function<ssize_t(int file, const void* bytes, std::size_t count)> write = ::write;
  std::function<int(int file)> fsync = ::fsync;
  std::function<int(int fromFolder, const char* from, int toFolder, const char* to)> renameat = ::renameat;
  std::function<int(int fromFolder, const char* from, int toFolder, const char* to, int flags)> linkat = ::linkat;
};

// Writes the files into `directory` (made when missing). `onceLocked`, when
// given, looks at the folder as it stands once no other writer can change it
// and an interrupted change is finished. Temporary files an interrupted
// writer left for these names are removed. A file replaced keeps its mode
// and owner where the writer may give them. Returns what went wrong, or
// nothing when every file is in place. After a failure the folder holds
// what it held before, but for an old file that could not be put back,
// which the reason names where it is kept (the next writer puts it back).
std::optional<std::string> WriteFolderFiles(const std::string& directory, const std::vector<FolderFile>& files,
                                            ExistingFile existing, const std::function<void()>& onceLocked = {},
                                            const FolderCalls& calls = {});

// Writes one file alone, as an export does: the old bytes or the new ones
// under its name after any kill, with the old file's mode and owner where
// the writer may give them, and neither a lock nor a journal left beside it.
// A temporary an interrupted write left for the name is removed. Returns
// what went wrong, or nothing when the file is in place.
std::optional<std::string> ReplaceFileAlone(const std::string& path, const std::string& bytes,
                                            const FolderCalls& calls = {});

// Completes or undoes, under the lock, a change that a writer of `directory`
// did not finish; nothing when there is none or it is finished now, else why
// it cannot be.
std::optional<std::string> FinishInterruptedChange(const std::string& directory);
