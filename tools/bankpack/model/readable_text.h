// A bank text's code page 437 bytes read back as UTF-8: glyph for glyph as
// a source holds them, laid out as the student reads them, or on one line.
#pragma once

#include <string>

// Each byte as its glyph; the two blank-looking bytes 0 and 255 as a blank.
std::string BankTextAsUtf8(const std::string& bytes);

// The text as it reads, each line break (and the indent digit after it) a blank.
std::string BankTextOnOneLine(const std::string& text);
// A question's or hint's text as the student reads it: each line break
// (Z and its indentation digit) a '\n' and the blanks the digit stands for.
std::string LaidOutTextAsUtf8(const std::string& bytes);
