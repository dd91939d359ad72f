#include "terminal/key_decoding.h"

#include <curses.h>

#include "console/cp437_glyphs.h"

namespace {

constexpr std::uint8_t EnterCode = 13;
constexpr std::uint8_t BackspaceCode = 8;
constexpr std::uint8_t DeleteCharacter = 127;
constexpr std::uint8_t CtrlAtScanCode = 3;

// The scan code of an extended key, 0 when the key has none.
std::uint8_t ScanCode(std::uint32_t functionKey) {
  if (functionKey >= static_cast<std::uint32_t>(KEY_F(1)) &&
      functionKey <= static_cast<std::uint32_t>(KEY_F(10))) {
    return static_cast<std::uint8_t>(59 + (functionKey - static_cast<std::uint32_t>(KEY_F(1))));
  }
  switch (functionKey) {
    case KEY_UP: return 72;
    case KEY_DOWN: return 80;
    case KEY_LEFT: return 75;
    case KEY_RIGHT: return 77;
    case KEY_HOME:
    case KEY_A1: return 71;
    case KEY_END:
    case KEY_C1: return 79;
    case KEY_PPAGE:
    case KEY_A3: return 73;
    case KEY_NPAGE:
    case KEY_C3: return 81;
    case KEY_IC: return 82;
    case KEY_DC: return 83;
    default: return 0;
  }
}

std::vector<std::uint8_t> DecodeFunctionKey(std::uint32_t functionKey) {
  if (functionKey == static_cast<std::uint32_t>(KEY_ENTER)) return {EnterCode};
  if (functionKey == static_cast<std::uint32_t>(KEY_BACKSPACE)) return {BackspaceCode};
  const std::uint8_t scanCode = ScanCode(functionKey);
  if (scanCode == 0) return {};
  return {0, scanCode};
}

std::vector<std::uint8_t> DecodeCharacter(std::uint32_t character) {
  if (character == '\n' || character == '\r') return {EnterCode};
  if (character == DeleteCharacter) return {BackspaceCode};
  // Ctrl-@ arrives on the PC as an extended key, so a 0 is always followed by its second code.
  if (character == 0) return {0, CtrlAtScanCode};
  if (character < 128) return {static_cast<std::uint8_t>(character)};
  // Typed text beyond ASCII (é, ½ ...) reaches the program as the code page
  // 437 byte that shows it; a picture among the control codes (♪ is 13)
  // must not act as Enter or Backspace, so only the upper half counts.
  const auto code = Cp437ByteForGlyph(static_cast<char32_t>(character));
  if (code && *code >= 128) return {*code};
  return {};
}

}  // namespace

std::vector<std::uint8_t> DecodeKey(TerminalKey key) {
  return key.isFunctionKey ? DecodeFunctionKey(key.value) : DecodeCharacter(key.value);
}
