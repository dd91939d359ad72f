/*
 * Marks every byte value the texts use, then lists the marked ones outside printable ASCII in
 * ascending order.
 */
#include "bankpack/report/characters_beyond_ascii.h"

#include <array>
#include <cstdint>

#include "bankpack/model/readable_text.h"

std::string CharactersBeyondAscii(const std::vector<LevelFile>& files) {
  std::array<bool, 256> used{};
  for (const LevelFile& file : files) {
    for (const SourceQuestion& question : file.questions) {
      for (const SourceText& field : question.fields) {
        // The cast keeps the index within 0 to 255 where char is signed.
        for (const char c : field.text) used[static_cast<std::uint8_t>(c)] = true;
      }
    }
  }
  std::string characters;
  // Codes 0 and 255 are never listed; control codes 1 to 31 and 127 are.
  for (int code = 1; code < 255; ++code) {
    if (!used[code] || (code >= ' ' && code < 127)) continue;
    if (!characters.empty()) characters += ' ';
    characters += BankTextAsUtf8(std::string(1, static_cast<char>(code)));
  }
  return characters;
}
