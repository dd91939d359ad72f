// A bank text's code page 437 bytes as the UTF-8 a source holds them in.
#pragma once

#include <string>

// Each byte as its glyph; the two blank-looking bytes 0 and 255 as a blank.
std::string BankTextAsUtf8(const std::string& bytes);

// A question's or hint's text as the student reads it: each line break
// (Z and its indentation digit) a '\n' and the blanks the digit stands for.
std::string LaidOutTextAsUtf8(const std::string& bytes);
