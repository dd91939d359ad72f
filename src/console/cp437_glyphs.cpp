/*
 * Splits the 256 codes into three ranges: 32..126 are answered from the code itself, the codes
 * below and above from two constant tables through EntryOf. Each lookup by byte asks IsAscii
 * first, because the tables have no rows for the middle range. The way back from a character to a
 * byte has no table of its own: it tries the same glyph lookup on code after code, so a changed
 * row changes both directions at once.
 */
#include "console/cp437_glyphs.h"

#include <array>

namespace {

// One code's glyph, its nearest printable ASCII character and its name.
struct Cp437Code {
  // Apart from the blank at 0 and 255, each glyph stands in one row only; were another repeated,
  // the reverse search would find just the lower code.
  char32_t glyph;
  // Cannot be turned back into a code: '+' stands for the club, the plus-minus sign and the box
  // corners alike. It has to stay a single printable character, so that it fills one column as the
  // glyph does.
  char standIn;
  // Must not be null, since Cp437GlyphName builds a std::string from it. The rows use string
  // literals, which last for the whole run.
  const char* name;
};

// Bytes 0..31, then 127..255; 32..126 are ASCII, each its own glyph,
// stand-in and name.
constexpr std::array<Cp437Code, 32> LowCodes = {{
    {U' ', ' ', "blank"},  // 0
    {U'\u263A', '@', "white smiling face"},  // 1
    {U'\u263B', '@', "black smiling face"},  // 2
    {U'\u2665', 'v', "heart"},  // 3
    {U'\u2666', 'o', "diamond"},  // 4
    {U'\u2663', '+', "club"},  // 5
    {U'\u2660', '^', "spade"},  // 6
    {U'\u2022', '*', "bullet"},  // 7
    {U'\u25D8', '#', "inverse bullet"},  // 8
    {U'\u25CB', 'o', "circle"},  // 9
    {U'\u25D9', '#', "inverse circle"},  // 10
    {U'\u2642', 'm', "male sign"},  // 11
    {U'\u2640', 'f', "female sign"},  // 12
    {U'\u266A', 'd', "eighth note"},  // 13
    {U'\u266B', 'd', "beamed eighth notes"},  // 14
    {U'\u263C', '*', "sun"},  // 15
    {U'\u25BA', '>', "right-pointing triangle"},  // 16
    {U'\u25C4', '<', "left-pointing triangle"},  // 17
    {U'\u2195', '|', "up-down arrow"},  // 18
    {U'\u203C', '!', "double exclamation mark"},  // 19
    {U'\u00B6', 'P', "pilcrow"},  // 20
    {U'\u00A7', 'S', "section sign"},  // 21
    {U'\u25AC', '_', "black rectangle"},  // 22
    {U'\u21A8', '|', "up-down arrow with base"},  // 23
    {U'\u2191', '^', "upwards arrow"},  // 24
    {U'\u2193', 'v', "downwards arrow"},  // 25
    {U'\u2192', '>', "rightwards arrow"},  // 26
    {U'\u2190', '<', "leftwards arrow"},  // 27
    {U'\u221F', 'L', "right angle"},  // 28
    {U'\u2194', '-', "left-right arrow"},  // 29
    {U'\u25B2', '^', "up-pointing triangle"},  // 30
    {U'\u25BC', 'v', "down-pointing triangle"},  // 31
}};

// Row n holds code n + 127, so 130 is row 3, the e with acute, and 255 is row 128, the last. Rows
// are found by position alone, and nothing checks the numbers beside them. A dropped row still
// compiles: it shifts every later code by one and leaves the last row zeroed, with a null name.
// One row too many does not compile.
constexpr std::array<Cp437Code, 129> HighCodes = {{
    {U'\u2302', '^', "house"},  // 127
    {U'\u00C7', 'C', "capital C with cedilla"},  // 128
    {U'\u00FC', 'u', "u with diaeresis"},  // 129
    {U'\u00E9', 'e', "e with acute"},  // 130
    {U'\u00E2', 'a', "a with circumflex"},  // 131
    {U'\u00E4', 'a', "a with diaeresis"},  // 132
    {U'\u00E0', 'a', "a with grave"},  // 133
    {U'\u00E5', 'a', "a with ring"},  // 134
    {U'\u00E7', 'c', "c with cedilla"},  // 135
    {U'\u00EA', 'e', "e with circumflex"},  // 136
    {U'\u00EB', 'e', "e with diaeresis"},  // 137
    {U'\u00E8', 'e', "e with grave"},  // 138
    {U'\u00EF', 'i', "i with diaeresis"},  // 139
    {U'\u00EE', 'i', "i with circumflex"},  // 140
    {U'\u00EC', 'i', "i with grave"},  // 141
    {U'\u00C4', 'A', "capital A with diaeresis"},  // 142
    {U'\u00C5', 'A', "capital A with ring"},  // 143
    {U'\u00C9', 'E', "capital E with acute"},  // 144
    {U'\u00E6', 'a', "ae ligature"},  // 145
    {U'\u00C6', 'A', "capital AE ligature"},  // 146
    {U'\u00F4', 'o', "o with circumflex"},  // 147
    {U'\u00F6', 'o', "o with diaeresis"},  // 148
    {U'\u00F2', 'o', "o with grave"},  // 149
    {U'\u00FB', 'u', "u with circumflex"},  // 150
    {U'\u00F9', 'u', "u with grave"},  // 151
    {U'\u00FF', 'y', "y with diaeresis"},  // 152
    {U'\u00D6', 'O', "capital O with diaeresis"},  // 153
    {U'\u00DC', 'U', "capital U with diaeresis"},  // 154
    {U'\u00A2', 'c', "cent sign"},  // 155
    {U'\u00A3', 'L', "pound sign"},  // 156
    {U'\u00A5', 'Y', "yen sign"},  // 157
    {U'\u20A7', 'P', "peseta sign"},  // 158
    {U'\u0192', 'f', "f with hook"},  // 159
    {U'\u00E1', 'a', "a with acute"},  // 160
    {U'\u00ED', 'i', "i with acute"},  // 161
    {U'\u00F3', 'o', "o with acute"},  // 162
    {U'\u00FA', 'u', "u with acute"},  // 163
    {U'\u00F1', 'n', "n with tilde"},  // 164
    {U'\u00D1', 'N', "capital N with tilde"},  // 165
    {U'\u00AA', 'a', "feminine ordinal indicator"},  // 166
    {U'\u00BA', 'o', "masculine ordinal indicator"},  // 167
    {U'\u00BF', '?', "inverted question mark"},  // 168
    {U'\u2310', '-', "reversed not sign"},  // 169
    {U'\u00AC', '-', "not sign"},  // 170
    {U'\u00BD', '2', "one half"},  // 171
    {U'\u00BC', '2', "one quarter"},  // 172
    {U'\u00A1', '!', "inverted exclamation mark"},  // 173
    {U'\u00AB', '<', "left guillemet"},  // 174
    {U'\u00BB', '>', "right guillemet"},  // 175
    {U'\u2591', '.', "light shade"},  // 176
    {U'\u2592', ':', "medium shade"},  // 177
    {U'\u2593', '#', "dark shade"},  // 178
    {U'\u2502', '|', "box drawing light vertical"},  // 179
    {U'\u2524', '+', "box drawing light vertical and left"},  // 180
    {U'\u2561', '+', "box drawing vertical single and left double"},  // 181
    {U'\u2562', '+', "box drawing vertical double and left single"},  // 182
    {U'\u2556', '+', "box drawing down double and left single"},  // 183
    {U'\u2555', '+', "box drawing down single and left double"},  // 184
    {U'\u2563', '+', "box drawing double vertical and left"},  // 185
    {U'\u2551', '|', "box drawing double vertical"},  // 186
    {U'\u2557', '+', "box drawing double down and left"},  // 187
    {U'\u255D', '+', "box drawing double up and left"},  // 188
    {U'\u255C', '+', "box drawing up double and left single"},  // 189
    {U'\u255B', '+', "box drawing up single and left double"},  // 190
    {U'\u2510', '+', "box drawing light down and left"},  // 191
    {U'\u2514', '+', "box drawing light up and right"},  // 192
    {U'\u2534', '+', "box drawing light up and horizontal"},  // 193
    {U'\u252C', '+', "box drawing light down and horizontal"},  // 194
    {U'\u251C', '+', "box drawing light vertical and right"},  // 195
    {U'\u2500', '-', "box drawing light horizontal"},  // 196
    {U'\u253C', '+', "box drawing light vertical and horizontal"},  // 197
    {U'\u255E', '+', "box drawing vertical single and right double"},  // 198
    {U'\u255F', '+', "box drawing vertical double and right single"},  // 199
    {U'\u255A', '+', "box drawing double up and right"},  // 200
    {U'\u2554', '+', "box drawing double down and right"},  // 201
    {U'\u2569', '+', "box drawing double up and horizontal"},  // 202
    {U'\u2566', '+', "box drawing double down and horizontal"},  // 203
    {U'\u2560', '+', "box drawing double vertical and right"},  // 204
    {U'\u2550', '=', "box drawing double horizontal"},  // 205
    {U'\u256C', '+', "box drawing double vertical and horizontal"},  // 206
    {U'\u2567', '+', "box drawing up single and horizontal double"},  // 207
    {U'\u2568', '+', "box drawing up double and horizontal single"},  // 208
    {U'\u2564', '+', "box drawing down single and horizontal double"},  // 209
    {U'\u2565', '+', "box drawing down double and horizontal single"},  // 210
    {U'\u2559', '+', "box drawing up double and right single"},  // 211
    {U'\u2558', '+', "box drawing up single and right double"},  // 212
    {U'\u2552', '+', "box drawing down single and right double"},  // 213
    {U'\u2553', '+', "box drawing down double and right single"},  // 214
    {U'\u256B', '+', "box drawing vertical double and horizontal single"},  // 215
    {U'\u256A', '+', "box drawing vertical single and horizontal double"},  // 216
    {U'\u2518', '+', "box drawing light up and left"},  // 217
    {U'\u250C', '+', "box drawing light down and right"},  // 218
    {U'\u2588', '#', "full block"},  // 219
    {U'\u2584', '#', "lower half block"},  // 220
    {U'\u258C', '#', "left half block"},  // 221
    {U'\u2590', '#', "right half block"},  // 222
    {U'\u2580', '#', "upper half block"},  // 223
    {U'\u03B1', 'a', "Greek alpha"},  // 224
    {U'\u00DF', 'B', "German sharp s"},  // 225
    {U'\u0393', 'r', "Greek capital Gamma"},  // 226
    {U'\u03C0', 'p', "Greek pi"},  // 227
    {U'\u03A3', 'S', "Greek capital Sigma"},  // 228
    {U'\u03C3', 's', "Greek sigma"},  // 229
    {U'\u00B5', 'u', "micro sign"},  // 230
    {U'\u03C4', 't', "Greek tau"},  // 231
    {U'\u03A6', 'P', "Greek capital Phi"},  // 232
    {U'\u0398', 'T', "Greek capital Theta"},  // 233
    {U'\u03A9', 'O', "Greek capital Omega"},  // 234
    {U'\u03B4', 'd', "Greek delta"},  // 235
    {U'\u221E', '8', "infinity"},  // 236
    {U'\u03C6', 'p', "Greek phi"},  // 237
    {U'\u03B5', 'e', "Greek epsilon"},  // 238
    {U'\u2229', 'n', "intersection"},  // 239
    {U'\u2261', '=', "identical to"},  // 240
    {U'\u00B1', '+', "plus-minus sign"},  // 241
    {U'\u2265', '>', "greater-than or equal to"},  // 242
    {U'\u2264', '<', "less-than or equal to"},  // 243
    {U'\u2320', '(', "top half integral"},  // 244
    {U'\u2321', ')', "bottom half integral"},  // 245
    {U'\u00F7', '/', "division sign"},  // 246
    {U'\u2248', '~', "almost equal to"},  // 247
    {U'\u00B0', 'o', "degree sign"},  // 248
    {U'\u2219', '.', "bullet operator"},  // 249
    {U'\u00B7', '.', "middle dot"},  // 250
    {U'\u221A', 'V', "square root"},  // 251
    {U'\u207F', 'n', "superscript n"},  // 252
    {U'\u00B2', '2', "superscript two"},  // 253
    {U'\u25A0', '#', "black square"},  // 254
    // 255 is the code page's no-break space; it is shown as a plain blank,
    // as 0 is, so the screen and the last screen left in the terminal hold
    // an ordinary space wherever DOS showed nothing (the packer asks a
    // teacher to write a plain blank for a no-break space).
    {U' ', ' ', "blank"},  // 255
}};

// The entry of a code outside 32..126.
constexpr const Cp437Code& EntryOf(std::uint8_t code) { return code < 32 ? LowCodes[code] : HighCodes[code - 127]; }

// Must be asked before EntryOf: for code 65 that would index the second table at 65 - 127 = -62,
// outside the array. 127 counts as outside the range, since its glyph is the house in the first
// row of that table.
constexpr bool IsAscii(std::uint8_t code) { return code >= 32 && code < 127; }

}  // namespace

// A printable code is its own Unicode value, so 65 gives U+0041, while 130 gives U+00E9 from the
// table. Control codes give a picture too: 13 is the eighth note U+266A, not a carriage return.
char32_t Cp437Glyph(std::uint8_t code) { return IsAscii(code) ? code : EntryOf(code).glyph; }

// The cast keeps the value, as codes up to 126 fit a char whether it is signed or not. Code 201, a
// double-line corner, gives '+'.
char Cp437AsciiGlyph(std::uint8_t code) { return IsAscii(code) ? static_cast<char>(code) : EntryOf(code).standIn; }

std::string Cp437GlyphName(std::uint8_t code) {
  // The branches differ in type, so the table's const char* becomes a std::string as well. The 1
  // is a length: 65 gives the one-letter string "A", and 32 gives a single space, not "blank".
  return IsAscii(code) ? std::string(1, static_cast<char>(code)) : EntryOf(code).name;
}

// Matches exact code points and folds no look-alikes: the micro sign U+00B5 gives 230, but the
// Greek small mu U+03BC gives none.
std::optional<std::uint8_t> Cp437ByteForGlyph(char32_t glyph) {
  // Has to come before the search: code 0 is stored with a space as its glyph, so the loop would
  // stop there and answer 0 for a typed space.
  if (glyph == U' ') return std::nullopt;
  // Printable ASCII is its own byte, and no other byte shows it: most text
  // is found without the search.
  if (glyph > U' ' && glyph < 127) return static_cast<std::uint8_t>(glyph);
  // An int, because a std::uint8_t counter would wrap from 255 to 0 and never reach 256, so a
  // character without a match would loop for ever.
  for (int code = 0; code < 256; ++code) {
    if (Cp437Glyph(static_cast<std::uint8_t>(code)) == glyph) return static_cast<std::uint8_t>(code);
  }
  // Control characters, 127 and the no-break space U+00A0 end here too: the tables hold a house
  // for 127 and an ordinary space for 255, so none of them equals a stored glyph.
  return std::nullopt;
}
