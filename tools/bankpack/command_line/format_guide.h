// Where the description of the bank format, FORMAT.md, is to be read.
#pragma once

#include <string>

// The installed copy beside this program (../share/drillrun/sources/FORMAT.md
// from its directory) when it is there; otherwise where the source and an
// installation keep it.
std::string FormatGuideLocation();
