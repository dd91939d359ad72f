// Where the real program looks for its bank, in order: the current
// directory, then the bank that came with this very binary. A binary in
// the build tree finds a marker file beside it naming the build tree's
// data; an installed one has no marker and looks relative to itself
// (its own directory, then the data directory beside its bin directory),
// with the directory configured at build time last, so a prefix chosen
// only at install time, or a moved install, still finds its bank.
#pragma once

#include <string>
#include <vector>

// The places for the running program ("" is the current directory), found
// from its executable through /proc/self/exe.
std::vector<std::string> ProgramBankPlaces();
