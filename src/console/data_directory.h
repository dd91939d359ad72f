// Where a run reads its data files from.
#pragma once

#include <string>
#include <vector>

struct DataDirectory {
  std::string path;                   // the directory in use; "" is the current directory
  std::vector<std::string> lookedIn;  // the places searched, for the message about a missing file
};

// The first of the places ("" is the current directory) that holds any of
// the `markers`, with only itself as looked in: a place that holds part of
// a bank is the bank, so a file missing there is reported rather than
// quietly replaced from elsewhere. When none does, the first place, with
// every place as looked in.
DataDirectory FindDataDirectory(const std::vector<std::string>& places, const std::vector<std::string>& markers);
