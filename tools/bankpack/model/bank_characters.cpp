#include "bankpack/model/bank_characters.h"

#include <array>
#include <cstdio>
#include <set>

#include "bank/bank_format.h"
#include "bankpack/model/composed_form.h"
#include "bankpack/model/unicode_properties.h"
#include "console/cp437_glyphs.h"
#include "console/utf8.h"

namespace {

// Look-alikes that editors and keyboards produce for characters of the set:
// the Greek mu for the micro sign, beta for sharp s. (The ohm sign is omega
// once the text is composed.)
struct Alias {
  char32_t codePoint;
  std::uint8_t byte;
};
constexpr std::array<Alias, 2> Aliases = {{{0x03BC, 0xE6}, {0x03B2, 0xE1}}};

// What a word processor or a web page puts in pasted text, and what to
// write instead. Only suggested: the teacher decides, since a superscript
// or a product sign may read otherwise once written plain.
struct StandIn {
  char32_t codePoint;
  const char* what;
  const char* instead;
};
constexpr std::array<StandIn, 28> StandIns = {{
    {0x2018, "a curly quote", "'"},
    {0x2019, "a curly quote", "'"},
    {0x201A, "a low curly quote", "'"},
    {0x201C, "a curly quote", "\""},
    {0x201D, "a curly quote", "\""},
    {0x201E, "a low curly quote", "\""},
    {0x2032, "a prime", "'"},
    {0x2033, "a double prime", "\""},
    {0x2010, "a hyphen", "-"},
    {0x2011, "a non-breaking hyphen", "-"},
    {0x2012, "a figure dash", "-"},
    {0x2013, "an en dash", "-"},
    {0x2014, "an em dash", "-"},
    {0x2212, "a minus sign", "-"},
    {0x207B, "a superscript minus", "-"},
    {0x207A, "a superscript plus", "+"},
    {0x00D7, "a multiplication sign", "x"},
    {0x2217, "an asterisk operator", "*"},
    {0x22C5, "a dot operator", "\u00B7"},
    {0x2260, "a not-equal sign", "<>"},
    {0x2A7D, "a slanted less-than-or-equal sign", "\u2264"},
    {0x2A7E, "a slanted greater-than-or-equal sign", "\u2265"},
    {0x2103, "a degree Celsius sign", "\u00B0C"},
    {0x2026, "an ellipsis", "..."},
    {0x00A0, "a non-breaking space", "a plain blank"},
    {0x202F, "a narrow non-breaking space", "a plain blank"},
    {0x2009, "a thin space", "a plain blank"},
    {0x200B, "a zero-width space", "nothing (delete it)"},
}};

struct Advice {
  std::string what;
  std::string instead;
};

// Subscript digits read as the digit; superscript ones as a power, but for
// the ² the set has.
std::optional<Advice> DigitAdvice(char32_t codePoint) {
  if (codePoint >= 0x2080 && codePoint <= 0x2089) {
    const std::string digit(1, static_cast<char>('0' + (codePoint - 0x2080)));
    return Advice{"a subscript " + digit, digit};
  }
  int digit = -1;
  if (codePoint == 0x2070) digit = 0;
  if (codePoint == 0x00B9) digit = 1;
  if (codePoint == 0x00B3) digit = 3;
  if (codePoint >= 0x2074 && codePoint <= 0x2079) digit = static_cast<int>(codePoint - 0x2070);
  if (digit < 0) return std::nullopt;
  const std::string written = std::to_string(digit);
  return Advice{"a superscript " + written, "^" + written};
}

std::optional<Advice> AdviceFor(char32_t codePoint) {
  for (const StandIn& standIn : StandIns) {
    if (standIn.codePoint == codePoint) return Advice{standIn.what, standIn.instead};
  }
  return DigitAdvice(codePoint);
}

std::string CodePointName(char32_t codePoint) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
  return name;
}

// Why one cell of the screen cannot show a character, for those that are
// not in the set because of how they are written.
std::optional<std::string> OneCellFault(char32_t codePoint) {
  if (IsEmoji(codePoint)) return std::string("is an emoji, which a terminal shows in two cells or as a picture");
  if (IsWide(codePoint)) return std::string("takes two cells of the screen, and the drill shows one character a cell");
  if (IsRightToLeft(codePoint)) return std::string("is written right to left, and the drill's lines run left to right");
  return std::nullopt;
}

// Why a combining mark left over once the text is composed cannot stand:
// `base` is the character it goes on, if any.
std::string CombiningMarkFault(std::optional<char32_t> base, char32_t mark) {
  const std::string named = "a " + CombiningMarkName(mark) + " (" + CodePointName(mark) + ")";
  if (!base) return named + " has no character before it to go on";
  return "'" + EncodeUtf8(*base) + "' followed by " + named +
         " has no composed form, and the drill shows one character a cell";
}

// Bell, backspace, line feed and carriage return: the screen acts on these
// codes instead of showing their pictures.
bool ScreenActsOn(std::uint8_t byte) { return byte == 7 || byte == 8 || byte == 10 || byte == 13; }

}  // namespace

std::optional<std::uint8_t> BankCharacterByte(char32_t codePoint) {
  if (codePoint == U' ') return std::uint8_t{' '};
  if (const std::optional<std::uint8_t> byte = Cp437ByteForGlyph(codePoint)) return byte;
  for (const Alias& alias : Aliases) {
    if (alias.codePoint == codePoint) return alias.byte;
  }
  return std::nullopt;
}

std::optional<std::string> CharacterFault(char32_t codePoint) {
  if (codePoint == static_cast<unsigned char>(LineBreakMark)) {
    return std::string("a capital Z cannot be shown: the drill takes it as a line break; write a lower-case z instead");
  }
  if (codePoint == static_cast<unsigned char>(CutMarker)) {
    return "\"" + std::string(1, CutMarker) + "\" is not allowed in a text";
  }
  if (codePoint == InnerNode) return "the grave accent " + std::string(1, static_cast<char>(InnerNode)) + " is not allowed in a text";
  if (codePoint == '\t') return std::string("a tab is not allowed: use blanks");
  if (codePoint < 0x20 || codePoint == 0x7F || (codePoint >= 0x80 && codePoint <= 0x9F)) {
    return "control character " + CodePointName(codePoint) + " is not allowed";
  }
  const std::optional<std::uint8_t> byte = BankCharacterByte(codePoint);
  if (byte && !ScreenActsOn(*byte)) return std::nullopt;
  const std::string shown = "'" + EncodeUtf8(codePoint) + "' (" + CodePointName(codePoint) + ")";
  if (!byte) {
    if (const std::optional<Advice> advice = AdviceFor(codePoint)) {
      return shown + ", " + advice->what + ", is not in the PC character set: write " + advice->instead + " instead";
    }
    if (const std::optional<std::string> why = OneCellFault(codePoint)) return shown + " " + *why;
    return shown + " is not in the PC character set (code page 437)";
  }
  return shown + " cannot be shown: the screen takes its code as a control (∙ or · is a dot that works)";
}

BankCharacters ToBankCharacters(std::string_view utf8) {
  BankCharacters characters;
  std::vector<PlacedCharacter> text;
  for (std::size_t position = 0, index = 0; position < utf8.size(); ++index) {
    const Utf8Char next = NextUtf8Char(utf8, position);
    position += next.length;
    if (next.valid) {
      text.push_back({next.codePoint, index});
    } else if (!characters.invalidUtf8) {
      characters.invalidUtf8 = index;
    }
  }
  std::set<char32_t> reported;
  std::optional<char32_t> base;
  for (const PlacedCharacter& character : ComposedForm(text)) {
    const bool mark = IsCombiningMark(character.codePoint);
    const std::optional<std::string> fault =
        mark ? CombiningMarkFault(base, character.codePoint) : CharacterFault(character.codePoint);
    if (!mark) base = character.codePoint;
    if (fault) {
      if (reported.insert(character.codePoint).second) characters.refused.push_back({character.index, *fault});
      continue;
    }
    characters.bytes.push_back(static_cast<char>(*BankCharacterByte(character.codePoint)));
  }
  return characters;
}
