// Reading any CSV file, as UTF-8 that names no level and as Windows-1252
// of level 1 with --two-wrong first: see import_checks.h for what is checked.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "import_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckImport(std::string_view(reinterpret_cast<const char*>(data), size), ExportFormat::Csv, "WINDOWS-1252");
  return 0;
}
