#include "bank/decode_table.h"

namespace {

constexpr std::size_t EscapeLength = 6;

// The marker in its order stands for byte 26; its first byte and then the
// other five in reverse order stand for byte 13.
bool MatchesEscape(const std::string& bytes, std::size_t at, bool reversed) {
  for (std::size_t k = 1; k < EscapeLength; ++k) {
    const std::size_t markerIndex = reversed ? EscapeLength - k : k;
    if (static_cast<std::uint8_t>(bytes[at + k]) != EscapeMarker[markerIndex]) return false;
  }
  return true;
}

std::uint8_t Collapse(std::string& bytes, std::size_t at, std::uint8_t standsFor) {
  bytes.replace(at, EscapeLength, 1, static_cast<char>(standsFor));
  return standsFor;
}

// Replaces an escape sequence starting at position at by the byte it
// stands for; any other byte is left as it is.
std::uint8_t TakeByte(std::string& bytes, std::size_t at) {
  const auto byte = static_cast<std::uint8_t>(bytes[at]);
  if (byte != EscapeMarker[0] || at + EscapeLength > bytes.size()) return byte;
  if (MatchesEscape(bytes, at, false)) return Collapse(bytes, at, 26);
  if (MatchesEscape(bytes, at, true)) return Collapse(bytes, at, 13);
  return byte;
}

// "@" cuts itself and the 19 characters after it; the packer puts one at the
// end of a text so the filler bits of the last byte decode to nothing.
void ApplyCutMarkers(std::string& text) {
  for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@')) {
    text.erase(at, 20);
  }
}

}  // namespace

std::string DecodeLine(const std::string& compressed) {
  std::string bytes = compressed.substr(0, MaxDecodedLength);
  std::string output;
  int node = 1;
  bool walking = true;
  for (std::size_t i = 0; walking && i < bytes.size(); ++i) {
    const std::uint8_t byte = TakeByte(bytes, i);
    for (int bit = 0; bit < 8; ++bit) {
      node = 2 * node + ((byte >> bit) & 1);
      // A walk that leaves the table found no leaf: the line is malformed,
      // and what came before it is all it holds.
      if (node > DecodeTableSize) {
        walking = false;
        break;
      }
      const std::uint8_t entry = DecodeTable[static_cast<std::size_t>(node)];
      if (entry != InnerNode) {
        if (output.size() < MaxDecodedLength) output.push_back(static_cast<char>(entry));
        node = 1;
      }
    }
  }
  ApplyCutMarkers(output);
  return output;
}
