// Turning one compressed line into the text it stands for. The drill shows
// what this gives, and the packer checks every line it writes with it.
#pragma once

#include <string>
#include <string_view>

#include "bank/decode_table.h"

struct DecodedLine {
  std::string text;
  // The walk passed the table's last node without reaching a leaf: the
  // line is malformed, and `text` holds what came before.
  bool leftTable = false;
};

// Decodes the line's first MaxTextLength bytes under `tree`.
DecodedLine DecodeLine(const DecodeTree& tree, std::string_view compressed);
// The same under DecodeTable, as every screen that shows question material calls it.
std::string DecodeLine(std::string_view compressed);

// The bytes the walk takes: each escape sequence as the byte it stands for.
std::string UnfoldEscapes(std::string_view line);
