/*
 * Turns bank bytes back into readable text; the three functions differ in what they do with a line
 * break and the indent digit after it.
 */
#include "bankpack/model/readable_text.h"

#include <cstdint>

#include "bank/bank_format.h"
#include "console/cp437_glyphs.h"
#include "console/utf8.h"

std::string BankTextAsUtf8(const std::string& bytes) {
  std::string text;
  // The cast keeps bytes from 128 up from turning negative where char is signed.
  for (char c : bytes) text += EncodeUtf8(Cp437Glyph(static_cast<std::uint8_t>(c)));
  return text;
}

std::string BankTextOnOneLine(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != LineBreakMark) {
      plain.push_back(text[i]);
      continue;
    }
    plain.push_back(' ');
    // The digit belongs to the break, so it is skipped: "aZ3b" becomes "a b".
    if (i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') ++i;
  }
  return plain;
}

std::string LaidOutTextAsUtf8(const std::string& bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != LineBreakMark) {
      text += EncodeUtf8(Cp437Glyph(static_cast<std::uint8_t>(bytes[i])));
      continue;
    }
    text += '\n';
    if (i + 1 < bytes.size() && bytes[i + 1] >= '0' && bytes[i + 1] <= '9') {
      // Each step of the digit is two blanks, so "Z3" gives a new line and six blanks.
      text += std::string(2 * static_cast<std::size_t>(bytes[++i] - '0'), ' ');
    }
  }
  return text;
}
