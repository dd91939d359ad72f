// The composed form (NFC) of a text, so that a letter typed as a base and
// combining accents is the one character the bank holds for it.
#pragma once

#include <cstddef>
#include <vector>

struct PlacedCharacter {
  char32_t codePoint = 0;
  std::size_t index = 0;  // where it stands in the text as written
};

// The text in composed form. A composed character keeps the place of its
// base; a mark that composes with nothing keeps its own.
std::vector<PlacedCharacter> ComposedForm(const std::vector<PlacedCharacter>& text);
