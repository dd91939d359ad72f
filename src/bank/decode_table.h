// The prefix-code tree that every compressed text is decoded with, the
// escape marker for the two bytes a text line cannot hold, and the decoder.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int DecodeTableSize = 15370;
constexpr std::uint8_t InnerNode = '`';
constexpr std::size_t MaxDecodedLength = 248;

// Node n's children are 2n (bit 0) and 2n+1 (bit 1); index 0 is unused.
extern std::array<std::uint8_t, DecodeTableSize + 1> DecodeTable;
extern std::array<std::uint8_t, 6> EscapeMarker;

void SetEscapeMarker();
// Fills DecodeTable from "decodesq"; a bad file ends the run with a message.
void LoadDecodeTable();
std::string DecodeLine(const std::string& compressed);
