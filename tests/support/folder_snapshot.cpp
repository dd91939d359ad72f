/*
 * Maps each name directly inside one folder to a text describing that entry, without descending
 * into subfolders.
 */
#include "folder_snapshot.h"

#include <system_error>

#include "temp_directory.h"

namespace fs = std::filesystem;

FolderSnapshot Snapshot(const fs::path& folder) {
  FolderSnapshot snapshot;
  std::error_code missing;
  // Given an error code, the iterator starts at its end instead of throwing when the folder cannot
  // be opened.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
    const fs::file_status status = entry.symlink_status();
    std::string& held = snapshot[entry.path().filename()];
    if (fs::is_symlink(status)) {
      held = "link to " + fs::read_symlink(entry.path()).string();
    } else if (fs::is_regular_file(status)) {
      held = ReadFile(entry.path());
    } else {
      held = fs::is_directory(status) ? "a directory" : "something else";
    }
  }
  return snapshot;
}
