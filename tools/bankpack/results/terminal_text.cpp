/*
 * Copies a text character by character, putting a question mark for each control.
 */
#include "bankpack/results/terminal_text.h"

#include "console/utf8.h"

namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

std::string ShownOnTerminal(std::string_view text) {
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Char c = NextUtf8Char(text, at);
    const auto byte = static_cast<unsigned char>(text[at]);
    // A byte that starts no valid character is judged by its own value, so a stray 0x9B is
    // replaced too.
    if (c.valid ? IsControl(c.codePoint) : IsControl(byte)) {
      shown += '?';
    } else {
      shown += text.substr(at, c.length);
    }
    at += c.length;
  }
  return shown;
}
