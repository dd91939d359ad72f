// Packing one text into a compressed line that the drill reads back exactly.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "bank/decode_table.h"
#include "bankpack/pack/prefix_code.h"

struct LineEncoding {
  enum class Outcome {
    Packed,          // `line` decodes to the text and fits the limit
    TooLong,         // the shortest correct line found is `length` bytes, over the limit
    NeedsCutMarker,  // only a line with the cut marker can be right, and the code lacks it
    Unpackable,      // no line found decodes to the text
  };
  Outcome outcome = Outcome::Unpackable;
  std::string line;
  std::size_t length = 0;
};

// Bytes 13 and 26 replaced by their escape sequences.
std::string EscapeBytes(std::string_view raw);

// Tries the plain text first; the cut marker, when the code has it, makes
// the filler bits of the last byte harmless (marker at the end) or moves
// every code to other bit positions (marker and 19 filler characters in
// front), for a line that must not begin with "/*" or would otherwise hold
// an escape sequence it does not mean. Every candidate is decoded with
// `tree` and taken only when it gives the text back.
LineEncoding EncodeLine(const PrefixCode& code, const DecodeTree& tree, const std::string& text, bool isHint,
                        std::size_t limit);
