/*
 * Turns a compressed line into text: escape sequences become single bytes, their bits steer a walk
 * down the tree, and cut markers then trim the result. The walk keeps its node between bytes, so a
 * code may straddle them. Leaving the table ends the walk early.
 */
#include "bank/decode_line.h"

#include "console/text_length.h"

namespace {

bool SequenceAt(std::string_view bytes, std::size_t at, const EscapeSequence& sequence) {
  if (at + sequence.size() > bytes.size()) return false;
  for (std::size_t k = 0; k < sequence.size(); ++k) {
    if (static_cast<std::uint8_t>(bytes[at + k]) != sequence[k]) return false;
  }
  return true;
}

// "@" cuts itself and the 19 characters after it; the packer puts one at the
// end of a text so the filler bits of the last byte decode to nothing.
void ApplyCutMarkers(std::string& text) {
  // Each search starts from the front because the erase moves later text up; with fewer than 20
  // characters left, erase stops at the end.
  for (std::size_t at = text.find(CutMarker); at != std::string::npos; at = text.find(CutMarker)) {
    text.erase(at, CutLength);
  }
}

}  // namespace

std::string UnfoldEscapes(std::string_view line) {
  std::string bytes;
  for (std::size_t i = 0; i < line.size();) {
    if (SequenceAt(line, i, EscapeMarker)) {
      bytes.push_back(static_cast<char>(EscapedEndOfFile));
      i += EscapeMarker.size();
    } else if (SequenceAt(line, i, ReversedEscapeMarker)) {
      bytes.push_back(static_cast<char>(EscapedCarriageReturn));
      i += ReversedEscapeMarker.size();
    } else {
      bytes.push_back(line[i++]);
    }
  }
  return bytes;
}

DecodedLine DecodeLine(const DecodeTree& tree, std::string_view compressed) {
  DecodedLine decoded;
  std::string& output = decoded.text;
  std::size_t node = 1;
  for (const char byte : UnfoldEscapes(compressed.substr(0, MaxTextLength))) {
    for (int bit = 0; bit < 8 && !decoded.leftTable; ++bit) {
      // Lowest bit first: from the root, a byte ending in binary 10 leads to node 2 and, if that
      // is an inner node, on to node 5.
      node = 2 * node + ((static_cast<std::uint8_t>(byte) >> bit) & 1u);
      decoded.leftTable = node > static_cast<std::size_t>(DecodeTableSize);
      // The range test comes first, so tree is never indexed past its last node.
      if (decoded.leftTable || tree[node] == InnerNode) continue;
      if (output.size() < MaxTextLength) output.push_back(static_cast<char>(tree[node]));
      node = 1;
    }
    if (decoded.leftTable) break;
  }
  ApplyCutMarkers(output);
  return decoded;
}

std::string DecodeLine(std::string_view compressed) { return DecodeLine(DecodeTable, compressed).text; }
