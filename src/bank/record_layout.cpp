#include "bank/record_layout.h"

std::string RecordHeader() {
  std::string header;
  for (std::string_view column : RecordColumns) header += (header.empty() ? "" : ",") + std::string(column);
  return header;
}
