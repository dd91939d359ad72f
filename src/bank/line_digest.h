// The digest of a question file's lines, of the decode table it goes with
// and of the program's own texts:
// 64-bit FNV-1a, written as 16 lower-case hex digits. The packer records it
// in each question file, the loader computes it again and the integrity
// check compares the two, so all three take it from here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The digest as text: this many lower-case hex digits.
constexpr std::size_t DigestTextLength = 16;

constexpr std::uint64_t DigestStart = 0xcbf29ce484222325ULL;

constexpr std::uint64_t DigestAdd(std::uint64_t digest, std::string_view bytes) {
  for (char c : bytes) {
    digest ^= static_cast<unsigned char>(c);
    digest *= 0x100000001b3ULL;
  }
  return digest;
}

// A line is digested with its length first, so line boundaries count.
constexpr std::uint64_t DigestAddLine(std::uint64_t digest, std::string_view line) {
  const std::uint64_t length = line.size();
  for (int shift = 0; shift < 64; shift += 8) {
    digest ^= (length >> shift) & 0xFF;
    digest *= 0x100000001b3ULL;
  }
  return DigestAdd(digest, line);
}

// A whole file's bytes: a question file records so the decode table it was
// packed with, and the loader digests the "decodesq" it reads to compare.
constexpr std::uint64_t DigestBytes(std::string_view bytes) { return DigestAdd(DigestStart, bytes); }

// The lines of a table, in order; usable at compile time.
constexpr std::uint64_t DigestLines(std::span<const std::string_view> lines) {
  std::uint64_t digest = DigestStart;
  for (std::string_view line : lines) digest = DigestAddLine(digest, line);
  return digest;
}

// A whole bank, its five files in BankFileNames order, each taken as one
// line: what a results record names the bank by, so that rows of two
// banks are told apart.
constexpr std::uint64_t DigestBank(std::span<const std::string_view> files) { return DigestLines(files); }

inline std::string DigestText(std::uint64_t digest) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string text(DigestTextLength, '0');
  for (auto digit = text.rbegin(); digit != text.rend(); ++digit) {
    *digit = hex[digest & 0xF];
    digest >>= 4;
  }
  return text;
}

// Whether a line holds a digest as DigestText writes it.
constexpr bool IsDigestText(std::string_view text) {
  if (text.size() != DigestTextLength) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}
