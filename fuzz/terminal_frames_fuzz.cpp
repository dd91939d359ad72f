// The frames for a table of terminal descriptions, written into a
// terminal emulator: the input's first byte picks the description, the
// rest is a script of screen changes (tests/emulator/screen_changes.h).
// After every frame the emulator must show the model, and after the run
// the last screen.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame_oracle.h"
#include "fuzz_support.h"

namespace {

const std::vector<TerminalEntry>& Entries() {
  static const std::vector<TerminalEntry> entries = [] {
    std::vector<TerminalEntry> read;
    for (const char* name : CheckedEntries) {
      const std::optional<TerminalEntry> entry = ReadTerminalEntry(name);
      if (!entry) Finding(std::string("no terminfo entry ") + name);
      read.push_back(*entry);
    }
    read.push_back(WithoutInsertion(*ReadTerminalEntry("ansi")));
    return read;
  }();
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const TerminalEntry& entry = Entries()[data[0] % Entries().size()];
  const std::string difference = FirstDifference(entry, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  if (!difference.empty()) Finding(difference);
  return 0;
}
