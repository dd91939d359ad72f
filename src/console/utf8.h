// UTF-8, one character at a time: reading what a teacher's editor writes,
// and writing glyphs for the terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct Utf8Char {
  char32_t codePoint = 0;
  std::size_t length = 1;  // bytes taken; 1 for an invalid byte
  bool valid = false;
};

// The character starting at byte `position` (which must be inside the text).
// Overlong forms, surrogates and values past U+10FFFF are invalid.
Utf8Char NextUtf8Char(std::string_view text, std::size_t position);

// The bytes of a code point up to U+10FFFF.
std::string EncodeUtf8(char32_t codePoint);
