// Texts read in composed form, and why a character cannot stand in a text.
#include <gtest/gtest.h>

#include "bankpack/model/bank_characters.h"
#include "bankpack/model/composed_form.h"

namespace {

// Numbers code points, since the text is UTF-32: in the first case below x is 0, e 1, the accent 2
// and y 3.
std::vector<PlacedCharacter> Placed(std::u32string_view text) {
  std::vector<PlacedCharacter> placed;
  for (std::size_t index = 0; index < text.size(); ++index) placed.push_back({text[index], index});
  return placed;
}

// Runs each text through Placed and ComposedForm and compares the characters together with their
// indices. An index is not a position in the result: once e and its accent have become one letter,
// y stands at position 2 yet still says 3.
TEST(ComposedForm, ComposesAsTheStandardFormDoesAndKeepsWhereEachCharacterWasWritten) {
  struct Case {
    const char* name;
    std::u32string written;
    // Indices may repeat: U+0958 comes out as two characters, and both say 0, where the one was
    // written.
    std::vector<std::pair<char32_t, std::size_t>> composed;  // code point, index as written
  };
  // In the case of é with a dot below, é splits into e and acute, both of index 0. The dot sorts
  // before the acute and joins e as U+1EB9, and the acute left over still says 0 because it came
  // from é, not from a mark typed at 1.
  const Case cases[] = {
      {"base and accent", U"xe\u0301y", {{'x', 0}, {U'\u00E9', 1}, {'y', 3}}},
      {"precomposed", U"\u00E9", {{U'\u00E9', 0}}},
      {"two marks typed in either order", U"a\u0323\u0302", {{U'\u1EAD', 0}}},
      {"two marks typed in either order", U"a\u0302\u0323", {{U'\u1EAD', 0}}},
      // é decomposes so that the dot below, of a lower class, goes first.
      {"precomposed with a mark that goes before its own", U"\u00E9\u0323", {{U'\u1EB9', 0}, {U'\u0301', 0}}},
      {"a second mark of the same class is blocked", U"a\u0301\u0301", {{U'\u00E1', 0}, {U'\u0301', 2}}},
      {"no composed form", U"q\u0301", {{'q', 0}, {U'\u0301', 1}}},
      {"a mark with nothing before it", U"\u0301e", {{U'\u0301', 0}, {'e', 1}}},
      {"ohm sign is omega", U"\u2126", {{U'\u03A9', 0}}},
      {"excluded from composition", U"\u0958", {{U'\u0915', 0}, {U'\u093C', 0}}},
      {"Hangul jamo compose", U"\u1100\u1161\u11A8", {{U'\uAC01', 0}}},
      {"a Hangul syllable stays", U"\uAC01", {{U'\uAC01', 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<char32_t, std::size_t>> composed;
    for (const PlacedCharacter& character : ComposedForm(Placed(c.written))) {
      composed.emplace_back(character.codePoint, character.index);
    }
    EXPECT_EQ(composed, c.composed);
  }
}

// A refused character does not end the conversion: it gets a reason and no byte, while the
// characters around it still get theirs. That is why both the bytes and the refusals are compared
// in every case.
TEST(BankCharacters, TextsAreComposedBeforeTheyBecomeBytesAndEachRefusalSaysWhy) {
  struct Case {
    const char* name;
    std::string written;
    std::string bytes;
    // The index counts code points of the text as written: in the case with U+20AC that sign is at
    // 4, though it is at 3 once composed and at byte 6 in UTF-8.
    std::vector<std::pair<std::size_t, std::string>> refused;  // index as written, reason
  };
  // A character refused twice is listed once: the text with both orders of marks holds U+1EAD at 0
  // and again at 4, and only 0 is expected. For a mark that composes with nothing the index is the
  // mark's own, 1 after q, and the q keeps its byte.
  const Case cases[] = {
      {"decomposed é", "cafe\u0301", "caf\x82", {}},
      {"precomposed é", "caf\u00E9", "caf\x82", {}},
      {"Kelvin sign", "300 \u212A", "300 K", {}},
      {"an index after a composed letter is where it was written", "e\u0301 \u00A2\u20AC", "\x82 \x9B",
       {{4, "'\u20AC' (U+20AC) is not in the PC character set (code page 437)"}}},
      // Composed, either order is the one letter, which the set lacks.
      {"two marks typed in either order", "a\u0323\u0302 a\u0302\u0323", " ",
       {{0, "'\u1EAD' (U+1EAD) is not in the PC character set (code page 437)"}}},
      {"no composed form", "q\u0301",  "q",
       {{1, "'q' followed by a combining acute accent (U+0301) has no composed form, and the drill shows one character "
            "a cell"}}},
      {"a mark outside the diacritical blocks", "a\u093C", "a",
       {{1, "'a' followed by a combining mark (U+093C) has no composed form, and the drill shows one character a cell"}}},
      {"a mark with nothing before it", "\u0301e", "e",
       {{0, "a combining acute accent (U+0301) has no character before it to go on"}}},
      {"Chinese", "\u4E2D", "",
       {{0, "'\u4E2D' (U+4E2D) takes two cells of the screen, and the drill shows one character a cell"}}},
      {"fullwidth Latin", "\uFF21", "",
       {{0, "'\uFF21' (U+FF21) takes two cells of the screen, and the drill shows one character a cell"}}},
      {"Hebrew", "\u05D0", "",
       {{0, "'\u05D0' (U+05D0) is written right to left, and the drill's lines run left to right"}}},
      {"Arabic", "\u0628", "",
       {{0, "'\u0628' (U+0628) is written right to left, and the drill's lines run left to right"}}},
      {"emoji", "\U0001F600", "",
       {{0, "'\U0001F600' (U+1F600) is an emoji, which a terminal shows in two cells or as a picture"}}},
      {"emoji among the symbols", "\u2615", "",
       {{0, "'\u2615' (U+2615) is an emoji, which a terminal shows in two cells or as a picture"}}},
      // The symbols the set has stay, though a terminal may show them as emoji.
      {"the set's own symbols", "\u263A\u2665\u266B", "\x01\x03\x0E", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BankCharacters characters = ToBankCharacters(c.written);
    EXPECT_EQ(characters.bytes, c.bytes);
    std::vector<std::pair<std::size_t, std::string>> refused;
    for (const RefusedCharacter& character : characters.refused) refused.emplace_back(character.index, character.reason);
    EXPECT_EQ(refused, c.refused);
    // Every text here is valid UTF-8, so a refusal must not pass for broken encoding.
    EXPECT_FALSE(characters.invalidUtf8);
  }
}

}  // namespace
