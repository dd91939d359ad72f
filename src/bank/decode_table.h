// The prefix-code tree that every compressed text is decoded with, as read
// from "decodesq".
#pragma once

#include <array>
#include <cstdint>

#include "bank/bank_format.h"
#include "console/data_file.h"

// Indexed by node number; index 0 is unused.
using DecodeTree = std::array<std::uint8_t, DecodeTableSize + 1>;

extern DecodeTree DecodeTable;

// Fills DecodeTable from "decodesq"; a bad file ends the run with a message.
void LoadDecodeTable();
// The tree a "decodesq" file describes, read as LoadDecodeTable reads it.
DecodeTree ReadDecodeTable(DataFile& file);
