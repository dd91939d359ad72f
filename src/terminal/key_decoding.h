// What the terminal delivers for a key, turned into the DOS key codes the
// program reads. No terminal access here, so every key can be checked from
// a table.
#pragma once

#include <cstdint>
#include <vector>

// One key as ncurses reports it from wget_wch: either a function-key code
// (KEY_UP, KEY_F(1), KEY_RESIZE ...) or a character.
struct TerminalKey {
  bool isFunctionKey = false;
  std::uint32_t value = 0;
};

// The DOS codes for the key: one code, 0 and a scan code for an extended
// key, or none for what the program never sees (a resize, an unknown key,
// a character code page 437 cannot show).
std::vector<std::uint8_t> DecodeKey(TerminalKey key);
