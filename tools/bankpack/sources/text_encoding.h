// A file saved in another encoding than UTF-8 (a spreadsheet's own, such
// as Windows-1252), read through the C library's iconv.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whether iconv can read the encoding so named.
bool EncodingKnown(const std::string& encoding);

struct Recoding {
  std::string utf8;
  // Where the bytes stop being text of the encoding: its line, and why.
  int faultLine = 0;
  std::string fault;
};

// The bytes read as `encoding` and written as UTF-8; the line ends stay
// where they were.
Recoding RecodeAsUtf8(std::string_view bytes, const std::string& encoding);
