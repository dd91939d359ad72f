// Where a run reads its data files from.
#pragma once

#include <string>
#include <vector>

struct DataDirectory {
  std::string path;                   // the directory in use; "" is the current directory
  std::vector<std::string> lookedIn;  // the places searched, for the message about a missing file
};

// The first of the places ("" is the current directory) that holds
// `marker`, with only itself as looked in; when none does, the first place,
// with every place as looked in.
DataDirectory FindDataDirectory(const std::vector<std::string>& places, const std::string& marker);
