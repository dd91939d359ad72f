#pragma once

#include <optional>
#include <string>

// The setting that holds the access code.
constexpr const char* AccessCodeSetting = "DRILLRUN_ACCESS_CODE";

// The code that unlocks the secret word, in the code page 437 bytes the
// code prompt reads when it is typed: DRILLRUN_ACCESS_CODE, upper-cased,
// or "PELICAN" when that is unset or empty. None when the setting holds a
// character that cannot be typed (start-up refuses such a setting).
std::optional<std::string> AccessCode();

