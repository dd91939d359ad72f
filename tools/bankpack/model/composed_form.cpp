/*
 * Puts a text in composed form in three passes: each character is split into its smallest
 * canonical parts, each run of marks is sorted by combining class, and the parts are then merged
 * again from left to right. The order matters: sorting needs the marks split off their letters,
 * and merging compares a mark only with the last one kept, which is enough only in a sorted run.
 * Each part carries the index of the character it came from, so a result can still be traced to
 * the text as written.
 */
#include "bankpack/model/composed_form.h"

#include <algorithm>
#include <optional>

#include "bankpack/model/unicode_properties.h"

namespace {

// Hangul syllables decompose and compose by arithmetic, not by table.
constexpr char32_t SyllableBase = 0xAC00;
constexpr char32_t LeadingBase = 0x1100;
constexpr char32_t VowelBase = 0x1161;
constexpr char32_t TrailingBase = 0x11A7;
constexpr char32_t LeadingCount = 19;
constexpr char32_t VowelCount = 21;
constexpr char32_t TrailingCount = 28;
constexpr char32_t SyllableCount = LeadingCount * VowelCount * TrailingCount;

// Appends the parts of one character, all with its index. For U+D55C the offset is 10588: 10588 /
// 588 = 18 gives U+1112, the remainder 4 / 28 = 0 gives U+1161, and 10588 % 28 = 4 gives U+11AB.
void Decompose(char32_t codePoint, std::size_t index, std::vector<PlacedCharacter>& out) {
  if (codePoint >= SyllableBase && codePoint < SyllableBase + SyllableCount) {
    const char32_t offset = codePoint - SyllableBase;
    out.push_back({LeadingBase + offset / (VowelCount * TrailingCount), index});
    out.push_back({VowelBase + offset % (VowelCount * TrailingCount) / TrailingCount, index});
    // A remainder of 0 means the syllable has no trailing consonant, so it has two parts only.
    if (offset % TrailingCount != 0) out.push_back({TrailingBase + offset % TrailingCount, index});
    return;
  }
  const std::optional<CanonicalParts> parts = CanonicalDecomposition(codePoint);
  if (!parts) {
    out.push_back({codePoint, index});
    return;
  }
  // A part may itself have parts: U+01D6 splits into U+00FC and a macron, and U+00FC into u and a
  // diaeresis. A second part of 0 marks a character that maps to a single other one.
  Decompose(parts->first, index, out);
  if (parts->second != 0) Decompose(parts->second, index, out);
}

// Marks that follow one another stand in the order of their combining
// classes, so two accents typed in either order read alike.
void PutInCanonicalOrder(std::vector<PlacedCharacter>& text) {
  for (auto run = text.begin(); run != text.end();) {
    const auto mark = [](const PlacedCharacter& c) { return CombiningClass(c.codePoint) != 0; };
    run = std::find_if(run, text.end(), mark);
    const auto end = std::find_if_not(run, text.end(), mark);
    // The sort must be stable: marks of one class keep their typed order, which is part of what
    // the text says.
    std::stable_sort(run, end, [](const PlacedCharacter& a, const PlacedCharacter& b) {
      return CombiningClass(a.codePoint) < CombiningClass(b.codePoint);
    });
    run = end;
  }
}

std::optional<char32_t> Composed(char32_t first, char32_t second) {
  if (first >= LeadingBase && first < LeadingBase + LeadingCount && second >= VowelBase &&
      second < VowelBase + VowelCount) {
    return SyllableBase + ((first - LeadingBase) * VowelCount + (second - VowelBase)) * TrailingCount;
  }
  // Only a syllable without a trailing consonant can take one. TrailingBase itself stands for
  // none, hence the strict comparison.
  if (first >= SyllableBase && first < SyllableBase + SyllableCount && (first - SyllableBase) % TrailingCount == 0 &&
      second > TrailingBase && second < TrailingBase + TrailingCount) {
    return first + (second - TrailingBase);
  }
  return ComposedPair(first, second);
}

// Each character composes with the last base (class 0) before it unless a
// mark between them has its class or a higher one.
std::vector<PlacedCharacter> Compose(const std::vector<PlacedCharacter>& text) {
  std::vector<PlacedCharacter> composed;
  std::optional<std::size_t> base;
  int lastClass = 0;
  for (const PlacedCharacter& character : text) {
    const int characterClass = CombiningClass(character.codePoint);
    // A last class of 0 means nothing stands between the base and this character. After a kept
    // mark of class 220, one of class 230 may still join the base, but after a kept 230 another
    // 230 may not.
    const bool blocked = !base || (lastClass != 0 && lastClass >= characterClass);
    if (!blocked) {
      if (const std::optional<char32_t> composite = Composed(composed[*base].codePoint, character.codePoint)) {
        // The mark is absorbed, so lastClass stays as it was and the mark does not block the next
        // one.
        composed[*base].codePoint = *composite;
        continue;
      }
    }
    if (characterClass == 0) base = composed.size();
    lastClass = characterClass;
    composed.push_back(character);
  }
  return composed;
}

}  // namespace

std::vector<PlacedCharacter> ComposedForm(const std::vector<PlacedCharacter>& text) {
  std::vector<PlacedCharacter> decomposed;
  for (const PlacedCharacter& character : text) Decompose(character.codePoint, character.index, decomposed);
  PutInCanonicalOrder(decomposed);
  return Compose(decomposed);
}
