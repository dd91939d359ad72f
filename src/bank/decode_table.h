// The prefix-code tree that every compressed text is decoded with, as read
// from "decodesq".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "bank/bank_fault.h"
#include "bank/bank_format.h"
#include "bank/dos_text_file.h"

// Indexed by node number; index 0 is unused.
using DecodeTree = std::array<std::uint8_t, DecodeTableSize + 1>;

extern DecodeTree DecodeTable;

// The longest whole number the reader takes, a sign and ten digits, and its line end.
constexpr std::size_t LongestNumberLine = 1 + (std::numeric_limits<std::int32_t>::digits10 + 1) + LineEnd.size();

// The longest "decodesq" a full table needs: its two leading lines and two
// for each node, every one a longest number.
constexpr std::size_t MaxDecodeTableFileBytes = (2 + 2 * std::size_t{DecodeTableSize}) * LongestNumberLine;

// What loading "decodesq" tells the loading of the question files.
struct LoadedDecodeTable {
  std::uint64_t fileDigest;  // DigestBytes of the file, which each question file of its pack records
  std::uint64_t bankDigest;  // the bank's digest (DigestBank) begun with the file, as its first
};

// Fills DecodeTable from "decodesq"; a bad file is returned as a fault.
BankResult<LoadedDecodeTable> LoadDecodeTable();

// The tree a "decodesq" file describes, read as LoadDecodeTable reads it.
BankResult<DecodeTree> ReadDecodeTable(DosTextFile& file);
