#include "terminal/terminal_glyphs.h"

#include <iconv.h>

#include <cstdint>
#include <map>
#include <optional>

#include "console/cp437_glyphs.h"
#include "console/utf8.h"

namespace {

// The VT100 alternate characters that draw a glyph: as itself, or for the
// boxes and shades that set lacks, the nearest (a double line as a single
// one, every shade as the medium one).
struct Alternate {
  char32_t glyph;
  char vt100;
  // Differs from `glyph` where only a near shape exists: '╔' is sent through 'l' and appears as
  // '┌'.
  char32_t shows;
};
constexpr Alternate Alternates[] = {
    {U'┘', 'j', U'┘'}, {U'┐', 'k', U'┐'}, {U'┌', 'l', U'┌'}, {U'└', 'm', U'└'}, {U'┼', 'n', U'┼'},
    {U'─', 'q', U'─'}, {U'├', 't', U'├'}, {U'┤', 'u', U'┤'}, {U'┴', 'v', U'┴'}, {U'┬', 'w', U'┬'},
    {U'│', 'x', U'│'}, {U'▒', 'a', U'▒'}, {U'°', 'f', U'°'}, {U'±', 'g', U'±'}, {U'≤', 'y', U'≤'},
    {U'≥', 'z', U'≥'}, {U'π', '{', U'π'}, {U'£', '}', U'£'}, {U'·', '~', U'·'}, {U'█', '0', U'█'},
    {U'↑', '-', U'↑'}, {U'↓', '.', U'↓'}, {U'←', ',', U'←'}, {U'→', '+', U'→'},
    {U'═', 'q', U'─'}, {U'║', 'x', U'│'}, {U'╒', 'l', U'┌'}, {U'╓', 'l', U'┌'}, {U'╔', 'l', U'┌'},
    {U'╕', 'k', U'┐'}, {U'╖', 'k', U'┐'}, {U'╗', 'k', U'┐'}, {U'╘', 'm', U'└'}, {U'╙', 'm', U'└'},
    {U'╚', 'm', U'└'}, {U'╛', 'j', U'┘'}, {U'╜', 'j', U'┘'}, {U'╝', 'j', U'┘'}, {U'╞', 't', U'├'},
    {U'╟', 't', U'├'}, {U'╠', 't', U'├'}, {U'╡', 'u', U'┤'}, {U'╢', 'u', U'┤'}, {U'╣', 'u', U'┤'},
    {U'╤', 'w', U'┬'}, {U'╥', 'w', U'┬'}, {U'╦', 'w', U'┬'}, {U'╧', 'v', U'┴'}, {U'╨', 'v', U'┴'},
    {U'╩', 'v', U'┴'}, {U'╪', 'n', U'┼'}, {U'╫', 'n', U'┼'}, {U'╬', 'n', U'┼'}, {U'░', 'a', U'▒'},
    {U'▓', 'a', U'▒'},
};

// acsc is pairs: a VT100 alternate character, then what this terminal is sent for it.
std::map<char, char> TerminalCharacters(std::string_view pairs) {
  std::map<char, char> characters;
  // "jjkx" maps j to j and k to x. An odd character at the end has no partner and is ignored, and
  // a repeated key keeps its last value.
  for (std::size_t at = 0; at + 1 < pairs.size(); at += 2) characters[pairs[at]] = pairs[at + 1];
  return characters;
}

// The glyph in the locale's character set, from its initial shift state
// back to it; nothing where the set lacks it.
std::optional<std::string> Converted(iconv_t converter, char32_t glyph) {
  std::string in = EncodeUtf8(glyph);
  // Ample for one character and its shift sequences; if it ever were too small, iconv would fail
  // and the glyph would count as lacking.
  char out[16];
  char* from = in.data();
  std::size_t fromLeft = in.size();
  char* to = out;
  std::size_t toLeft = sizeof out;
  // Puts the converter back in its initial state, since an earlier glyph that failed midway may
  // have left it shifted.
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  // The second call, with no input, appends whatever returns the output to the initial shift
  // state. Each glyph's bytes can then be sent in any order without changing how the next one is
  // read. Writing nothing counts as failure too.
  if (iconv(converter, &from, &fromLeft, &to, &toLeft) == static_cast<std::size_t>(-1) ||
      iconv(converter, nullptr, nullptr, &to, &toLeft) == static_cast<std::size_t>(-1) || to == out) {
    return std::nullopt;
  }
  return std::string(out, to);
}

std::optional<TerminalGlyph> ThroughAlternates(char32_t glyph, const std::map<char, char>& characters) {
  for (const Alternate& alternate : Alternates) {
    if (alternate.glyph != glyph) continue;
    const auto character = characters.find(alternate.vt100);
    if (character == characters.end()) return std::nullopt;
    return TerminalGlyph{std::string(1, character->second), true, alternate.shows};
  }
  return std::nullopt;
}

}  // namespace

TerminalGlyphs GlyphsFor(const std::string& codeset, std::string_view alternatePairs) {
  TerminalGlyphs glyphs;
  if (codeset == "UTF-8") {
    for (int code = 0; code < 256; ++code) {
      const char32_t glyph = Cp437Glyph(static_cast<std::uint8_t>(code));
      glyphs[code] = TerminalGlyph{EncodeUtf8(glyph), false, glyph};
    }
    return glyphs;
  }
  const std::map<char, char> characters = TerminalCharacters(alternatePairs);
  const iconv_t converter = iconv_open(codeset.c_str(), "UTF-8");
  // iconv_open reports failure as -1, not null. Such a converter must be neither used nor closed,
  // hence the checks below.
  const bool converts = converter != reinterpret_cast<iconv_t>(-1);
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    const char32_t glyph = Cp437Glyph(byte);
    std::optional<std::string> own = converts ? Converted(converter, glyph) : std::nullopt;
    // The locale's own character comes first because it shows the exact glyph and needs no switch
    // of character set.
    if (own) {
      glyphs[code] = TerminalGlyph{std::move(*own), false, glyph};
    } else if (std::optional<TerminalGlyph> alternate = ThroughAlternates(glyph, characters)) {
      glyphs[code] = std::move(*alternate);
    } else {
      const char standIn = Cp437AsciiGlyph(byte);
      glyphs[code] = TerminalGlyph{std::string(1, standIn), false, static_cast<char32_t>(standIn)};
    }
  }
  if (converts) iconv_close(converter);
  return glyphs;
}
