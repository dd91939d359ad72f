/*
 * Checks the translation from a key as curses delivers it to the codes a DOS program would read.
 * Each row of one table goes through DecodeKey on its own, so the order of rows doesn't matter.
 * The result is one code for a plain key, 0 and a second code for an extended one, or nothing for
 * a key without a DOS counterpart.
 */
#include "terminal/key_decoding.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Codes = std::vector<std::uint8_t>;

// The flag keeps curses key codes apart from characters, since both are plain numbers and their
// ranges overlap.
TerminalKey Function(int code) { return {true, static_cast<std::uint32_t>(code)}; }
TerminalKey Character(std::uint32_t character) { return {false, character}; }

struct KeyCase {
  const char* name;
  TerminalKey delivered;
  Codes expected;
};

TEST(KeyDecodingTest, EveryKeyReachesTheProgramAsItsDosCodes) {
  // Characters beyond ASCII arrive as Unicode and leave as their code page 437 position: U+00E9
  // becomes 130, while the euro has no position and gives nothing. The note and the left arrow do
  // have glyphs there, at 13 and 27, but sending those would read as Enter and Esc, so they give
  // nothing either. Ctrl-@ is 0 followed by 3, because a 0 alone would make the next key's code
  // look like the second half of an extended key.
  const KeyCase cases[] = {
      {"up", Function(KEY_UP), {0, 72}},
      {"down", Function(KEY_DOWN), {0, 80}},
      {"left", Function(KEY_LEFT), {0, 75}},
      {"right", Function(KEY_RIGHT), {0, 77}},
      {"Home", Function(KEY_HOME), {0, 71}},
      {"End", Function(KEY_END), {0, 79}},
      {"PgUp", Function(KEY_PPAGE), {0, 73}},
      {"PgDn", Function(KEY_NPAGE), {0, 81}},
      {"Insert", Function(KEY_IC), {0, 82}},
      {"Delete", Function(KEY_DC), {0, 83}},
      {"keypad Home", Function(KEY_A1), {0, 71}},
      {"keypad PgUp", Function(KEY_A3), {0, 73}},
      {"keypad End", Function(KEY_C1), {0, 79}},
      {"keypad PgDn", Function(KEY_C3), {0, 81}},
      {"F1", Function(KEY_F(1)), {0, 59}},
      {"F2", Function(KEY_F(2)), {0, 60}},
      {"F3", Function(KEY_F(3)), {0, 61}},
      {"F4", Function(KEY_F(4)), {0, 62}},
      {"F5", Function(KEY_F(5)), {0, 63}},
      {"F6", Function(KEY_F(6)), {0, 64}},
      {"F7", Function(KEY_F(7)), {0, 65}},
      {"F8", Function(KEY_F(8)), {0, 66}},
      {"F9", Function(KEY_F(9)), {0, 67}},
      {"F10", Function(KEY_F(10)), {0, 68}},
      {"Enter as line feed", Character('\n'), {13}},
      {"Enter as carriage return", Character('\r'), {13}},
      {"keypad Enter", Function(KEY_ENTER), {13}},
      {"Backspace key", Function(KEY_BACKSPACE), {8}},
      {"Backspace as DEL", Character(127), {8}},
      {"Backspace as Ctrl-H", Character(8), {8}},
      {"Esc", Character(27), {27}},
      {"letter", Character('m'), {'m'}},
      {"capital", Character('Q'), {'Q'}},
      {"digit", Character('3'), {'3'}},
      {"hash", Character('#'), {'#'}},
      {"space", Character(' '), {' '}},
      {"grave accent", Character('`'), {'`'}},
      {"tilde", Character('~'), {'~'}},
      {"tab", Character('\t'), {9}},
      {"control code", Character(1), {1}},
      {"Ctrl-@", Character(0), {0, 3}},
      {"e acute", Character(U'\u00E9'), {130}},
      {"capital C cedilla", Character(U'\u00C7'), {128}},
      {"one half", Character(U'\u00BD'), {171}},
      {"pound sign", Character(U'\u00A3'), {156}},
      {"sharp s", Character(U'\u00DF'), {225}},
      {"no such glyph: euro", Character(U'\u20AC'), {}},
      {"no such glyph: CJK", Character(U'\u4E2D'), {}},
      {"no-break space", Character(U'\u00A0'), {}},
      {"a picture among the control codes: note", Character(U'\u266A'), {}},
      {"a picture among the control codes: left arrow", Character(U'\u2190'), {}},
      {"resize", Function(KEY_RESIZE), {}},
      {"F11", Function(KEY_F(11)), {}},
      {"unknown key", Function(KEY_MOUSE), {}},
  };
  for (const KeyCase& key : cases) {
    EXPECT_EQ(DecodeKey(key.delivered), key.expected) << key.name;
  }
}

}  // namespace
