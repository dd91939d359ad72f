// What a folder holds, name by name, to compare before and after a write.
#pragma once

#include <filesystem>
#include <map>
#include <string>

// A file's bytes, "link to TARGET" for a symbolic link (never followed),
// "a directory" or "something else"; empty when the folder is missing.
using FolderSnapshot = std::map<std::string, std::string>;

FolderSnapshot Snapshot(const std::filesystem::path& folder);
