// Which characters a bank text may hold: the PC character set (code page
// 437) but for the few the drill takes as markup or controls, with advice
// for the look-alikes editors and web pages put in their place. Texts are
// read in composed form (NFC), so a letter and its combining accent are the
// one character they make.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The code page 437 byte a character of the source stands for, or nothing
// when the set lacks it. Bytes 1 to 31 and 127 are the set's pictures
// (☺ ♥ → ▲ ⌂ ...), not control codes.
std::optional<std::uint8_t> BankCharacterByte(char32_t codePoint);

// Why a character cannot stand in a text, with what to write instead where
// there is a look-alike; nothing when it can stand.
std::optional<std::string> CharacterFault(char32_t codePoint);

struct RefusedCharacter {
  std::size_t index = 0;  // characters before it in the text as written
  std::string reason;
};

struct BankCharacters {
  std::string bytes;  // code page 437, refused characters left out
  std::vector<RefusedCharacter> refused;  // each character once, at its first place
  std::optional<std::size_t> invalidUtf8;  // the index of the first byte that is not UTF-8
};

// A stretch of UTF-8 text in the bank's bytes, composed first.
BankCharacters ToBankCharacters(std::string_view utf8);
