/*
 * Converts byte by byte, through an unsigned type so that codes above 127 don't turn negative.
 */
#include "bankpack/bank_text.h"

#include <cstdint>

#include "console/cp437_glyphs.h"
#include "console/utf8.h"

std::string BankTextAsUtf8(const std::string& bytes) {
  std::string text;
  for (char c : bytes) text += EncodeUtf8(Cp437Glyph(static_cast<std::uint8_t>(c)));
  return text;
}
