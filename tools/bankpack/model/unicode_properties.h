// What a character is, from the generated Unicode tables: for composing
// texts and for saying why a character cannot stand in one cell.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

std::uint8_t CombiningClass(char32_t codePoint);
std::optional<char32_t> ComposedPair(char32_t first, char32_t second);

// The one or two characters a character decomposes to canonically.
struct CanonicalParts {
  char32_t first;
  char32_t second;  // 0 for one part
};
std::optional<CanonicalParts> CanonicalDecomposition(char32_t codePoint);

bool IsCombiningMark(char32_t codePoint);
bool IsEmoji(char32_t codePoint);
bool IsWide(char32_t codePoint);  // east Asian wide or fullwidth, but not an emoji
bool IsRightToLeft(char32_t codePoint);

// "combining acute accent", or "combining mark" for a mark outside the
// diacritical marks' blocks.
std::string CombiningMarkName(char32_t codePoint);
