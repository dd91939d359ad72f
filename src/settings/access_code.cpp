#include "settings/access_code.h"

#include <cstdlib>
#include <string_view>

#include "console/console.h"
#include "console/cp437_glyphs.h"
#include "console/utf8.h"

namespace {

// The bytes typing the UTF-8 text gives, through the same table the
// keyboard's characters go through; none when a character is not in it or
// is a control code, which the prompt never takes.
std::optional<std::string> TypedBytes(std::string_view text) {
  std::string bytes;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Char character = NextUtf8Char(text, at);
    if (!character.valid) return std::nullopt;
    at += character.length;
    const std::optional<std::uint8_t> byte = character.codePoint < 128
                                                 ? std::optional(static_cast<std::uint8_t>(character.codePoint))
                                                 : Cp437ByteForGlyph(character.codePoint);
    if (!byte || *byte < ' ' || *byte == 127) return std::nullopt;
    bytes.push_back(static_cast<char>(*byte));
  }
  return bytes;
}

}  // namespace

std::optional<std::string> AccessCode() {
  const char* configured = std::getenv(AccessCodeSetting);
  if (configured == nullptr || *configured == '\0') return "PELICAN";
  const std::optional<std::string> typed = TypedBytes(configured);
  if (!typed) return std::nullopt;
  return UpperCaseText(*typed);
}
