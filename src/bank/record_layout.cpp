/*
 * Joins the names in RecordColumns with commas, in table order.
 */
#include "bank/record_layout.h"

std::string RecordHeader() {
  std::string header;
  for (const RecordColumnLayout& column : RecordColumns) header += (header.empty() ? "" : ",") + std::string(column.name);
  return header;
}
