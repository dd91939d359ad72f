#include "bankpack/pack/line_encoder.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "bank/bank_format.h"
#include "bank/decode_line.h"

namespace {

// Codes packed from the lowest bit of each byte up, running across bytes.
class BitPacker {
 public:
  void Put(std::uint32_t value, int length) {
    for (int k = length - 1; k >= 0; --k) {
      if (count_ % 8 == 0) bytes_.push_back('\0');
      if ((value >> k) & 1u) bytes_.back() = static_cast<char>(bytes_.back() | (1 << (count_ % 8)));
      ++count_;
    }
  }
  // Bits still free in the last byte.
  int FreeBits() const { return static_cast<int>((8 - count_ % 8) % 8); }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  std::size_t count_ = 0;
};

struct Filler {
  std::uint32_t value = 0;  // first bit highest, like a code
  int length = 0;
};

std::optional<BitPacker> PackText(const PrefixCode& code, const std::string& text) {
  BitPacker packer;
  for (char c : text) {
    const auto symbol = static_cast<std::uint8_t>(c);
    if (!code.Has(symbol)) return std::nullopt;
    packer.Put(code.value[symbol], code.length[symbol]);
  }
  return packer;
}

// Filler bits that walk part of the way down some code longer than they
// are, so they end inside the tree and decode to nothing.
std::vector<Filler> SilentFillers(const PrefixCode& code, int bits) {
  std::vector<Filler> fillers;
  for (int symbol = 0; symbol < 256; ++symbol) {
    const int length = code.length[symbol];
    if (length <= bits) continue;
    const Filler filler{code.value[symbol] >> (length - bits), bits};
    const bool known = std::any_of(fillers.begin(), fillers.end(), [&](const Filler& f) { return f.value == filler.value; });
    if (!known) fillers.push_back(filler);
  }
  return fillers;
}

// Filler bits that may decode to a few characters: after a cut marker they
// are removed. A code repeated stays on the tree's paths to the last bit.
std::vector<Filler> AnyFillers(const PrefixCode& code, int bits) {
  std::vector<Filler> fillers = SilentFillers(code, bits);
  for (int symbol = 0; symbol < 256; ++symbol) {
    const int length = code.length[symbol];
    if (length == 0) continue;
    Filler filler{0, bits};
    for (int k = 0; k < bits; ++k) {
      filler.value = (filler.value << 1) | ((code.value[symbol] >> (length - 1 - k % length)) & 1u);
    }
    const bool known = std::any_of(fillers.begin(), fillers.end(), [&](const Filler& f) { return f.value == filler.value; });
    if (!known) fillers.push_back(filler);
  }
  return fillers;
}

// Symbols for the 19 characters the front cut marker removes, shortest codes first.
std::vector<std::uint8_t> PadSymbols(const PrefixCode& code) {
  std::vector<std::uint8_t> symbols;
  for (int symbol = 0; symbol < 256; ++symbol) {
    if (code.Has(static_cast<std::uint8_t>(symbol)) && symbol != CutMarker) {
      symbols.push_back(static_cast<std::uint8_t>(symbol));
    }
  }
  std::stable_sort(symbols.begin(), symbols.end(),
                   [&](std::uint8_t a, std::uint8_t b) { return code.length[a] < code.length[b]; });
  return symbols;
}

bool HoldsRawLineEnd(std::string_view line) {
  return line.find(static_cast<char>(EscapedCarriageReturn)) != std::string_view::npos ||
         line.find(static_cast<char>(EscapedEndOfFile)) != std::string_view::npos;
}

// The drill must read exactly the text back: a hint line that began with
// "/*" would end the question file there, and a line feed at the start of
// any line would be taken for part of the line end before it.
bool ReadsBackRight(const DecodeTree& tree, const std::string& line, const std::string& raw, const std::string& text,
                    bool isHint) {
  if (HoldsRawLineEnd(line) || UnfoldEscapes(line) != raw) return false;
  if (line.starts_with('\n')) return false;
  if (isHint && line.starts_with(EndGroupMark)) return false;
  const DecodedLine decoded = DecodeLine(tree, line);
  return !decoded.leftTable && decoded.text == text;
}

struct Attempt {
  std::string text;          // what is packed
  bool fillerIsCut = false;  // the text ends with the cut marker
};

// The first correct line of one attempt, one without an escape in its last
// byte if there is one. A line over the limit is not worth checking: it
// comes back as it is, for its length.
std::optional<std::string> BestLine(const PrefixCode& code, const DecodeTree& tree, const Attempt& attempt,
                                    const std::string& text, bool isHint, std::size_t limit) {
  const std::optional<BitPacker> packed = PackText(code, attempt.text);
  if (!packed) return std::nullopt;
  const int bits = packed->FreeBits();
  const std::vector<Filler> fillers =
      bits == 0 ? std::vector<Filler>{Filler{}} : attempt.fillerIsCut ? AnyFillers(code, bits) : SilentFillers(code, bits);
  std::optional<std::string> best;
  for (const Filler& filler : fillers) {
    BitPacker withFiller = *packed;
    withFiller.Put(filler.value, filler.length);
    const std::string& raw = withFiller.Bytes();
    std::string line = EscapeBytes(raw);
    if (raw.size() > limit) return line;
    if (!ReadsBackRight(tree, line, raw, text, isHint)) continue;
    if (line.size() == raw.size()) return line;
    if (!best) best = std::move(line);
  }
  return best;
}

}  // namespace

std::string EscapeBytes(std::string_view raw) {
  std::string line;
  for (char c : raw) {
    const auto byte = static_cast<std::uint8_t>(c);
    const EscapeSequence* escape = byte == EscapedEndOfFile        ? &EscapeMarker
                                   : byte == EscapedCarriageReturn ? &ReversedEscapeMarker
                                                                   : nullptr;
    if (escape) {
      line.append(escape->begin(), escape->end());
    } else {
      line.push_back(c);
    }
  }
  return line;
}

LineEncoding EncodeLine(const PrefixCode& code, const DecodeTree& tree, const std::string& text, bool isHint,
                        std::size_t limit) {
  // Each later attempt adds characters, so the first that works is the shortest.
  std::optional<std::string> line = BestLine(code, tree, {text, false}, text, isHint, limit);
  if (!line && !code.Has(CutMarker)) return {LineEncoding::Outcome::NeedsCutMarker, "", 0};
  if (!line) line = BestLine(code, tree, {text + CutMarker, true}, text, isHint, limit);
  const std::vector<std::uint8_t> pads = line ? std::vector<std::uint8_t>{} : PadSymbols(code);
  for (std::uint8_t pad : pads) {
    if (line) break;
    const std::string front = CutMarker + std::string(CutLength - 1, static_cast<char>(pad));
    line = BestLine(code, tree, {front + text, false}, text, isHint, limit);
    if (!line) line = BestLine(code, tree, {front + text + CutMarker, true}, text, isHint, limit);
  }
  if (!line) return {LineEncoding::Outcome::Unpackable, "", 0};
  const std::size_t length = line->size();
  if (length > limit) return {LineEncoding::Outcome::TooLong, "", length};
  return {LineEncoding::Outcome::Packed, std::move(*line), length};
}
