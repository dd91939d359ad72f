/*
 * Checks how source text becomes questions in the bank's own character set. ParseSource takes a
 * file name with its text, returns the questions and adds what is wrong to the Diagnostics it is
 * handed, so the parser tests make sure that no fault was recorded before they read a field. The
 * field texts are already code page 437 bytes, with line breaks turned into Z and a digit. The
 * Cp437 tests look at the character mapping by itself, first by samples and then over the whole
 * range of 16-bit code points.
 */
#include <gtest/gtest.h>

#include "bankpack/sources/native_source.h"
#include "packer_test_support.h"

namespace {

using packer_test::QuestionSource;

struct MarkupCase {
  const char* source;    // the lines after "Q: First"
  const char* expected;  // the question text, markup included
};

// The digit counts pairs of blanks after the bar and an odd blank stays in the text: three blanks
// give Z1 and one blank. Nine is the highest digit, so 25 blanks give Z9 for 18 of them and leave
// 7 written out.
TEST(SourceParser, ContinuedLinesBecomeZDigitMarkup) {
  const MarkupCase cases[] = {
      {"", "First"},
      {"|second\n", "FirstZ0second"},
      {"|    four blanks\n", "FirstZ2four blanks"},
      {"|   three blanks\n", "FirstZ1 three blanks"},
      // The digit is always written, so a line's own leading digit stays text.
      {"|1 0 1\n", "FirstZ01 0 1"},
      {"|  0 1\n", "FirstZ10 1"},
      {"|\n", "FirstZ0"},
      // Indentation beyond nine steps is written out as blanks.
      {"|                         deep\n", "FirstZ9       deep"},
      {"|a\n|\n|  b\n", "FirstZ0aZ0Z1b"},
  };
  for (const MarkupCase& c : cases) {
    const std::string text = std::string("Q: First\n") + c.source + "A: a\nW: b\nW: c\nH: d\n";
    Diagnostics diagnostics;
    const std::vector<SourceQuestion> questions = ParseSource({"tri.txt", text}, diagnostics);
    ASSERT_TRUE(diagnostics.faults.empty()) << FormatFault(diagnostics.faults.front());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].fields[QuestionText].text, c.expected) << c.source;
  }
}

TEST(SourceParser, ReadsFieldsWithOneBlankDroppedAfterTheColon) {
  const std::string text =
      "# a comment\n\nQ:no blank\nA:  two blanks\nW: w1\nW: w2\r\nH: hint\n|  more\n\n" + QuestionSource("2");
  Diagnostics diagnostics;
  const std::vector<SourceQuestion> questions = ParseSource({"eas.txt", text}, diagnostics);
  ASSERT_TRUE(diagnostics.faults.empty()) << FormatFault(diagnostics.faults.front());
  ASSERT_EQ(questions.size(), 2u);
  const SourceQuestion& first = questions[0];
  EXPECT_EQ(first.line, 3);
  EXPECT_EQ(first.fields[QuestionText].text, "no blank");
  EXPECT_EQ(first.fields[CorrectAnswer].text, " two blanks");
  EXPECT_EQ(first.fields[FirstWrongAnswer].text, "w1");
  EXPECT_EQ(first.fields[SecondWrongAnswer].text, "w2");
  EXPECT_EQ(first.fields[SecondWrongAnswer].line, 6);
  EXPECT_EQ(first.fields[Hint].text, "hintZ1more");
  EXPECT_EQ(questions[1].line, 10);
  EXPECT_EQ(questions[1].fields[QuestionText].text, "question 2?");
}

TEST(SourceParser, TextsAreCodePage437) {
  Diagnostics diagnostics;
  const std::vector<SourceQuestion> questions =
      ParseSource({"tri.txt", "Q: 4.7 kΩ ±5%, ≤ 2 µA\nA: 25 °C\nW: x²\nW: ≥ ½\nH: │─┼\n"}, diagnostics);
  ASSERT_TRUE(diagnostics.faults.empty()) << FormatFault(diagnostics.faults.front());
  const auto& fields = questions.at(0).fields;
  // The literals are split because a hex escape takes in every hex digit that follows: "\xF1"
  // joined to "5%" would read as \xF15.
  EXPECT_EQ(fields[QuestionText].text, "4.7 k\xEA \xF1" "5%, \xF3 2 \xE6" "A");
  EXPECT_EQ(fields[CorrectAnswer].text, "25 \xF8" "C");
  EXPECT_EQ(fields[FirstWrongAnswer].text, "x\xFD");
  EXPECT_EQ(fields[SecondWrongAnswer].text, "\xF2 \xAB");
  EXPECT_EQ(fields[Hint].text, "\xB3\xC4\xC5");
}

TEST(Cp437, MapsTheCharactersOfTheSet) {
  struct Case {
    char32_t codePoint;
    int byte;
  };
  const Case cases[] = {
      {U'A', 'A'},   {U'~', '~'},   {U'Ω', 0xEA},  {U'µ', 0xE6},  {U'±', 0xF1},  {U'≤', 0xF3}, {U'≥', 0xF2},
      {U'°', 0xF8},  {U'²', 0xFD},  {U'÷', 0xF6},  {U'≈', 0xF7},  {U'∙', 0xF9},  {U'·', 0xFA}, {U'√', 0xFB},
      {U'ⁿ', 0xFC},  {U'■', 0xFE},  {U'α', 0xE0},  {U'ß', 0xE1},  {U'π', 0xE3},  {U'∞', 0xEC}, {U'Ç', 0x80},
      {U'ƒ', 0x9F},  {U'░', 0xB0},  {U'┐', 0xBF},  {U'└', 0xC0},  {U'▀', 0xDF},  {U'═', 0xCD}, {U'½', 0xAB},
      {U'☺', 0x01},  {U'→', 0x1A},  {U'←', 0x1B},  {U'▼', 0x1F},  {U'⌂', 0x7F},
      // What keyboards give for micro and beta.
      {U'\u03BC', 0xE6}, {U'\u03B2', 0xE1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BankCharacterByte(c.codePoint), std::optional<std::uint8_t>(static_cast<std::uint8_t>(c.byte)))
        << "U+" << std::hex << static_cast<unsigned>(c.codePoint);
  }
  // The no-break space is refused with advice: byte 255 would show as a blank.
  for (char32_t lacking : {U'€', U'Ж', U'✓', U'\u00AD', U'\u00A0'}) {
    EXPECT_EQ(BankCharacterByte(lacking), std::nullopt) << "U+" << std::hex << static_cast<unsigned>(lacking);
  }
}

TEST(Cp437, EveryByteButTheTwoBlanksHasExactlyOneCharacter) {
  std::array<int, 256> seen{};
  for (char32_t codePoint = 1; codePoint < 0x10000; ++codePoint) {
    // These two share bytes 0xE6 and 0xE1 with the characters of the set proper, so counting them
    // would make those bytes 2.
    if (codePoint == 0x03BC || codePoint == 0x03B2) continue;  // look-alikes
    if (const std::optional<std::uint8_t> byte = BankCharacterByte(codePoint)) ++seen[*byte];
  }
  EXPECT_EQ(seen[0], 0);
  EXPECT_EQ(seen[255], 0);
  // This covers the control bytes too: 0x01 belongs to the smiling face, so the control character
  // U+0001 itself must have no byte.
  for (int byte = 1; byte < 255; ++byte) EXPECT_EQ(seen[byte], 1) << "byte " << byte;
}

}  // namespace
