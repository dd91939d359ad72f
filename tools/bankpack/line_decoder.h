// The drill's decoder, rebuilt step for step, so the packer can read every
// line back exactly as the drill will before it writes it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "bank/decode_table.h"
#include "bankpack/prefix_code.h"

// The six bytes that stand for a byte 26, and for a byte 13, in a line.
constexpr std::array<std::uint8_t, 6> EscapeFor26 = {0xFD, 0xFC, 0xFD, 0xF9, 0xFD, 0xF7};
constexpr std::array<std::uint8_t, 6> EscapeFor13 = {0xFD, 0xF7, 0xFD, 0xF9, 0xFD, 0xFC};

constexpr char CutMarker = '@';
constexpr std::size_t CutLength = 19;  // characters the cut marker removes after itself

// The decode table "decodesq" describes: a symbol at each leaf, the inner
// node mark everywhere else. Index 0 is unused.
using DecodeTree = std::array<std::uint8_t, DecodeTableSize + 1>;

DecodeTree BuildDecodeTree(const PrefixCode& code);

// The bytes the decoder walks: the line with each escape sequence taken as
// the byte it stands for.
std::string UnfoldEscapes(std::string_view line);

// The text the drill shows for a line; nothing when the walk leaves the
// table, which the drill's own decoder does not survive.
std::optional<std::string> DecodePackedLine(const DecodeTree& tree, std::string_view line);
