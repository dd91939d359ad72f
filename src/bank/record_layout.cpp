/*
 * Builds the header row and quotes fields for the CSV results record.
 */
#include "bank/record_layout.h"

std::string RecordHeader() {
  std::string header;
  for (std::string_view column : RecordColumns) header += (header.empty() ? "" : ",") + std::string(column);
  return header;
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    // A quote is written twice, so a"b becomes "a""b".
    if (c == '"') quoted.push_back('"');
    quoted.push_back(c);
  }
  return quoted + "\"";
}
