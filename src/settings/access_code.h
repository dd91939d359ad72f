#pragma once

#include <string>

// The code that unlocks the secret word: DRILLRUN_ACCESS_CODE, upper-cased,
// or "PELICAN" when that is unset or empty.
std::string AccessCode();
