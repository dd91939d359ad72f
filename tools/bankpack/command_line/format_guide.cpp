#include "bankpack/command_line/format_guide.h"

#include <filesystem>
#include <system_error>

std::string FormatGuideLocation() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path installed =
        (program.parent_path() / ".." / "share" / "drillrun" / "sources" / "FORMAT.md").lexically_normal();
    if (std::filesystem::is_regular_file(installed, error)) return installed.string();
  }
  // A program run from its build tree, or installed without its documents.
  return "data/FORMAT.md in the source; installed, share/drillrun/sources/FORMAT.md";
}
