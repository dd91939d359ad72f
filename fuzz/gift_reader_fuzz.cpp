// Reading any GIFT file, as one that names no level and as one of level 1
// with --two-wrong first: see import_checks.h for what is checked.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "import_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckImport(std::string_view(reinterpret_cast<const char*>(data), size), ExportFormat::Gift, "");
  return 0;
}
