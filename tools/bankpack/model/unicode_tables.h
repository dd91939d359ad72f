// Unicode character properties the packer needs, from the generated table
// (make_unicode_tables.py writes unicode_tables.generated.cpp). Each table is
// sorted by its first column.
#pragma once

#include <cstdint>
#include <span>

namespace unicode_tables {

struct Decomposition {
  char32_t composite;
  char32_t first;
  char32_t second;  // 0 when the character decomposes to one other
};

struct Composition {
  char32_t first;
  char32_t second;
  char32_t composite;
};

struct CombiningClassRange {
  char32_t first;
  char32_t last;
  std::uint8_t combiningClass;
};

struct CodePointRange {
  char32_t first;
  char32_t last;
};

struct MarkName {
  char32_t codePoint;
  const char* name;  // lower case, as "combining acute accent"
};

// Canonical decompositions, one level (a part may decompose further).
extern const std::span<const Decomposition> Decompositions;
// The pairs that compose in the composed form (NFC), by first and second.
extern const std::span<const Composition> Compositions;
// The canonical combining classes but 0, which every other character has.
extern const std::span<const CombiningClassRange> CombiningClasses;
// Marks that go on the character before them (categories Mn, Mc, Me).
extern const std::span<const CodePointRange> CombiningMarks;
extern const std::span<const CodePointRange> Emoji;
// East Asian wide and fullwidth characters but the emoji.
extern const std::span<const CodePointRange> Wide;
// Characters of right-to-left scripts (bidirectional classes R and AL).
extern const std::span<const CodePointRange> RightToLeft;
// The combining marks' names, for the diacritical marks' blocks only.
extern const std::span<const MarkName> MarkNames;

}  // namespace unicode_tables
