/*
 * Turns a code page 437 byte into a short English name by splitting the 256 codes into ranges. The
 * two blank-looking codes are answered first, printable ASCII names itself, and the rest is looked
 * up in two tables, one for codes below 32 and one from 127 up. Neither table stores codes: a
 * name's position alone ties it to its byte, so the tables' order and the offsets subtracted in
 * Cp437GlyphName must change together.
 */
#include "console/cp437_names.h"

#include <array>

namespace {

// Bytes 1..31, then 127..254, in the order of their codes.
constexpr std::array<const char*, 31> LowNames = {
    "white smiling face", "black smiling face", "heart", "diamond", "club", "spade", "bullet", "inverse bullet",
    "circle", "inverse circle", "male sign", "female sign", "eighth note", "beamed eighth notes", "sun",
    "right-pointing triangle", "left-pointing triangle", "up-down arrow", "double exclamation mark", "pilcrow",
    "section sign", "black rectangle", "up-down arrow with base", "upwards arrow", "downwards arrow",
    "rightwards arrow", "leftwards arrow", "right angle", "left-right arrow", "up-pointing triangle",
    "down-pointing triangle",
};

// Entry 0 is byte 127 and entry 127 is byte 254, so the pound sign at entry 29 names byte 156. A
// name inserted or left out in the middle shifts the names after it to the wrong bytes. The
// compiler rejects a 129th name but accepts a shorter list, filling the end with null pointers,
// from which no std::string may be made.
constexpr std::array<const char*, 128> HighNames = {
    "house", "capital C with cedilla", "u with diaeresis", "e with acute", "a with circumflex", "a with diaeresis",
    "a with grave", "a with ring", "c with cedilla", "e with circumflex", "e with diaeresis", "e with grave",
    "i with diaeresis", "i with circumflex", "i with grave", "capital A with diaeresis", "capital A with ring",
    "capital E with acute", "ae ligature", "capital AE ligature", "o with circumflex", "o with diaeresis",
    "o with grave", "u with circumflex", "u with grave", "y with diaeresis", "capital O with diaeresis",
    "capital U with diaeresis", "cent sign", "pound sign", "yen sign", "peseta sign", "f with hook", "a with acute",
    "i with acute", "o with acute", "u with acute", "n with tilde", "capital N with tilde",
    "feminine ordinal indicator", "masculine ordinal indicator", "inverted question mark", "reversed not sign",
    "not sign", "one half", "one quarter", "inverted exclamation mark", "left guillemet", "right guillemet",
    "light shade", "medium shade", "dark shade", "box drawing light vertical",
    "box drawing light vertical and left", "box drawing vertical single and left double",
    "box drawing vertical double and left single", "box drawing down double and left single",
    "box drawing down single and left double", "box drawing double vertical and left",
    "box drawing double vertical", "box drawing double down and left", "box drawing double up and left",
    "box drawing up double and left single", "box drawing up single and left double",
    "box drawing light down and left", "box drawing light up and right", "box drawing light up and horizontal",
    "box drawing light down and horizontal", "box drawing light vertical and right", "box drawing light horizontal",
    "box drawing light vertical and horizontal", "box drawing vertical single and right double",
    "box drawing vertical double and right single", "box drawing double up and right",
    "box drawing double down and right", "box drawing double up and horizontal",
    "box drawing double down and horizontal", "box drawing double vertical and right",
    "box drawing double horizontal", "box drawing double vertical and horizontal",
    "box drawing up single and horizontal double", "box drawing up double and horizontal single",
    "box drawing down single and horizontal double", "box drawing down double and horizontal single",
    "box drawing up double and right single", "box drawing up single and right double",
    "box drawing down single and right double", "box drawing down double and right single",
    "box drawing vertical double and horizontal single", "box drawing vertical single and horizontal double",
    "box drawing light up and left", "box drawing light down and right", "full block", "lower half block",
    "left half block", "right half block", "upper half block", "Greek alpha", "German sharp s",
    "Greek capital Gamma", "Greek pi", "Greek capital Sigma", "Greek sigma", "micro sign", "Greek tau",
    "Greek capital Phi", "Greek capital Theta", "Greek capital Omega", "Greek delta", "infinity", "Greek phi",
    "Greek epsilon", "intersection", "identical to", "plus-minus sign", "greater-than or equal to",
    "less-than or equal to", "top half integral", "bottom half integral", "division sign", "almost equal to",
    "degree sign", "bullet operator", "middle dot", "square root", "superscript n", "superscript two",
    "black square",
};

}  // namespace

std::string Cp437GlyphName(std::uint8_t code) {
  // Must come before the lookups: 0 would pass the test below 32 and index LowNames at -1, and 255
  // would index HighNames at 128, one past its last entry.
  if (code == 0 || code == 255) return "blank";
  // LowNames starts at byte 1, so 3 takes entry 2, the heart.
  if (code < 32) return LowNames[code - 1];
  // 127 is kept out of this range because ASCII has a control code there, while its glyph here is
  // the house, the first entry of HighNames.
  if (code < 127) return std::string(1, static_cast<char>(code));
  // Only 127 to 254 get here, which gives entries 0 to 127: 227 takes entry 100, Greek pi.
  return HighNames[code - 127];
}
