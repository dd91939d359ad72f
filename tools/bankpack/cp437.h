// The PC character set (code page 437) the drill's screen shows: which byte
// stands for a Unicode character.
#pragma once

#include <cstdint>
#include <optional>

// The byte of the character, or nothing when the set lacks it. Bytes 1 to 31
// and 127 are the set's pictures (☺ ♥ → ▲ ⌂ ...), not control codes.
std::optional<std::uint8_t> Cp437FromUnicode(char32_t codePoint);
