// The characters of a bank's texts that need more than ASCII to show: a
// terminal outside a UTF-8 locale may show them otherwise, and the drill
// then tells the student so.
#pragma once

#include <string>
#include <vector>

#include "bankpack/imports/bank_sources.h"

// Each once, in code page order, as UTF-8 between blanks; "" where there are none.
std::string CharactersBeyondAscii(const std::vector<LevelFile>& files);
