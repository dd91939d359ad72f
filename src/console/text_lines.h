// The line writers of the program's fixed screens and of the judge, and a
// screen of fixed lines as a table of (writer, text). Every text they write
// through WriteTextLine feeds the integrity check.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "console/integrity.h"

// One blank, the text, a line end; the text also feeds the integrity check.
void WriteTextLine(const std::string& text);
// Three blanks, then WriteTextLine: the text starts after four blanks.
void WriteBannerLine(const std::string& text);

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

// Hands the integrity check the texts of a constant table of lines, with
// their digest taken when the program is compiled.
template <const auto& Lines>
void RegisterScreenLines() {
  static constexpr auto texts = [] {
    std::array<std::string_view, std::size(Lines)> lineTexts{};
    for (std::size_t i = 0; i < lineTexts.size(); ++i) lineTexts[i] = Lines[i].text;
    return lineTexts;
  }();
  static constexpr std::uint64_t compiledDigest = DigestLines(texts);
  RegisterBuiltInTexts(texts, compiledDigest);
}
