// Escaping a text for an export: each character that the format reads as
// markup written as the format spells it, every other character as it is.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

struct Escape {
  char character;
  std::string_view writtenAs;
};

std::string Escaped(std::string_view text, std::initializer_list<Escape> escapes);
