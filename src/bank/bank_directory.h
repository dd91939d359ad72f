// Where a run reads its bank from: the first of the places to look in
// that holds any of the five files, chosen on the first look and kept for
// the run, so that one run never reads from two banks.
#pragma once

#include <string>
#include <vector>

struct BankDirectory {
  std::string path;                   // the directory in use; "" is the current directory
  std::vector<std::string> lookedIn;  // the places searched, for the message about a missing file
};

// The places the bank is looked for in, in order ("" is the current
// directory), with any choice made before forgotten. Start-up gives the
// running program's (install_places.h); until then, the current directory.
void UseBankPlaces(std::vector<std::string> places);

// The directory in use, chosen on the first call: the first place that
// holds any of the five files, with only itself as looked in, since a place
// that holds part of a bank is the bank and a file missing there is
// reported rather than quietly taken from elsewhere. When none does, the
// first place, with every place as looked in.
const BankDirectory& TheBankDirectory();

// The path to open for a data file's name in the directory in use.
std::string BankFilePath(const std::string& name);
