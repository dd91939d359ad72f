// The line writers of the program's fixed screens and of the judge, and a
// screen of fixed lines as a table of (writer, text). Every text they write
// through WriteTextLine feeds the integrity check.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "console/text_length.h"
#include "engine/integrity.h"

// One blank, the text, a line end; the text also feeds the integrity check.
void WriteTextLine(const std::string& text);
// Three blanks, then WriteTextLine: the text starts after four blanks.
void WriteBannerLine(const std::string& text);
// What each of the two puts before the text (the banner's before the other's).
constexpr std::string_view TextLineLeadIn = " ";
constexpr std::string_view BannerLeadIn = "   ";

enum class LineWriter {
  Banner,    // WriteBannerLine: four leading blanks in all
  TextLine,  // WriteTextLine: one leading blank
  Plain,     // the text and a line end
  Empty,     // a line end alone
};

struct ScreenLine {
  LineWriter writer;
  std::string_view text;
};

// Writes the lines from the cursor downwards, each with its writer.
void WriteScreenLines(std::span<const ScreenLine> lines);

// The blanks the writer puts before the text.
constexpr std::size_t LeadInWidth(LineWriter writer) {
  switch (writer) {
    case LineWriter::Banner:
      return BannerLeadIn.size() + TextLineLeadIn.size();
    case LineWriter::TextLine:
      return TextLineLeadIn.size();
    default:
      return 0;
  }
}

constexpr bool FitsLineWidth(const ScreenLine& line) {
  return LeadInWidth(line.writer) + line.text.size() <= LineWidth;
}
constexpr bool FitsAsTextLine(std::string_view text) { return FitsLineWidth({LineWriter::TextLine, text}); }

// Constant pieces joined at compile time into one text that lives as long
// as the program, so that a fact written once (the release date) can stand
// in the texts of several screens and still be digested when compiled.
template <const std::string_view&... Pieces>
inline constexpr auto JoinedChars = [] {
  std::array<char, (Pieces.size() + ...)> chars{};
  auto out = chars.begin();
  ((out = std::copy(Pieces.begin(), Pieces.end(), out)), ...);
  return chars;
}();
template <const std::string_view&... Pieces>
inline constexpr std::string_view JoinedText{JoinedChars<Pieces...>.data(), JoinedChars<Pieces...>.size()};

// Hands the integrity check the texts of a constant table of lines, with
// their digest taken when the program is compiled. A line too wide for the
// screen stops the build.
template <const auto& Lines>
void RegisterScreenLines() {
  static_assert(std::ranges::all_of(Lines, FitsLineWidth), "a line is wider than LineWidth");
  static constexpr auto texts = [] {
    std::array<std::string_view, std::size(Lines)> lineTexts{};
    for (std::size_t i = 0; i < lineTexts.size(); ++i) lineTexts[i] = Lines[i].text;
    return lineTexts;
  }();
  static constexpr std::uint64_t compiledDigest = DigestLines(texts);
  RegisterBuiltInTexts(texts, compiledDigest);
}

// The same for a constant table of texts that WriteTextLine writes.
template <const auto& Texts>
void RegisterTextLines() {
  static_assert(std::ranges::all_of(Texts, FitsAsTextLine), "a text is wider than LineWidth");
  RegisterBuiltInTexts<Texts>();
}
