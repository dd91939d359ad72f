/*
 * Walks the text once and appends each replacement whole, so characters that a replacement brings
 * in are not themselves escaped again.
 */
#include "bankpack/export/escapes.h"

#include <algorithm>

std::string Escaped(std::string_view text, std::initializer_list<Escape> escapes) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    const Escape* escape =
        std::find_if(escapes.begin(), escapes.end(), [c](const Escape& e) { return e.character == c; });
    if (escape != escapes.end()) {
      escaped += escape->writtenAs;
    } else {
      escaped += c;
    }
  }
  return escaped;
}
