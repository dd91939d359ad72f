/*
 * Answers questions about single characters by binary search in the Unicode tables. Each table
 * must be sorted by the key its search uses, and ranges must not overlap, or lookups would miss
 * entries without any sign of it. A character that is not found gets a neutral answer: class 0,
 * false, no value or a general name.
 */
#include "bankpack/model/unicode_properties.h"

#include <algorithm>
#include <span>

#include "bankpack/model/unicode_tables.h"

namespace {

using namespace unicode_tables;

// Finds the first range that starts after the character; only the one before it can hold the
// character. With ranges 10-20 and 30-40, 25 leads to 10-20, which ends too early, so the result
// is null.
template <typename Range>
const Range* RangeHolding(std::span<const Range> ranges, char32_t codePoint) {
  const auto after = std::upper_bound(ranges.begin(), ranges.end(), codePoint,
                                      [](char32_t value, const Range& range) { return value < range.first; });
  if (after == ranges.begin() || codePoint > std::prev(after)->last) return nullptr;
  return &*std::prev(after);
}

bool InRanges(std::span<const CodePointRange> ranges, char32_t codePoint) {
  return RangeHolding(ranges, codePoint) != nullptr;
}

}  // namespace

// Class 0 is also the answer for characters outside the table, and composing treats these as
// bases.
std::uint8_t CombiningClass(char32_t codePoint) {
  const CombiningClassRange* range = RangeHolding(CombiningClasses, codePoint);
  return range ? range->combiningClass : 0;
}

std::optional<char32_t> ComposedPair(char32_t first, char32_t second) {
  // The pairs are ordered by first and then second character. The 0 only fills the composite's
  // place in the search key and is not compared.
  const auto found = std::lower_bound(Compositions.begin(), Compositions.end(), Composition{first, second, 0},
                                      [](const Composition& a, const Composition& b) {
                                        return a.first != b.first ? a.first < b.first : a.second < b.second;
                                      });
  if (found == Compositions.end() || found->first != first || found->second != second) return std::nullopt;
  return found->composite;
}

std::optional<CanonicalParts> CanonicalDecomposition(char32_t codePoint) {
  // The search stops at the first entry not below the character, so it must still be checked for
  // an exact match.
  const auto found = std::lower_bound(Decompositions.begin(), Decompositions.end(), codePoint,
                                      [](const Decomposition& entry, char32_t value) { return entry.composite < value; });
  if (found == Decompositions.end() || found->composite != codePoint) return std::nullopt;
  return CanonicalParts{found->first, found->second};
}

// This is not the same as having a class other than 0: Unicode has combining marks of class 0.
bool IsCombiningMark(char32_t codePoint) { return InRanges(CombiningMarks, codePoint); }
bool IsEmoji(char32_t codePoint) { return InRanges(Emoji, codePoint); }
bool IsWide(char32_t codePoint) { return InRanges(Wide, codePoint); }
bool IsRightToLeft(char32_t codePoint) { return InRanges(RightToLeft, codePoint); }

std::string CombiningMarkName(char32_t codePoint) {
  const auto found = std::lower_bound(MarkNames.begin(), MarkNames.end(), codePoint,
                                      [](const MarkName& entry, char32_t value) { return entry.codePoint < value; });
  // The end is tested first, since there is no entry to read there.
  return found != MarkNames.end() && found->codePoint == codePoint ? found->name : "combining mark";
}
