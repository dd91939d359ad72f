// The frames for a table of terminal descriptions, written into a
// terminal emulator: the input's first byte picks the description and its
// locale's character set, the rest is a script of screen changes
// (tests/emulator/screen_changes.h). After every frame the emulator must
// show the model, and after the run the last screen.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame_oracle.h"
#include "fuzz_support.h"

namespace {

struct Checked {
  TerminalEntry entry;
  std::string codeset;
};

TerminalEntry Read(const char* name) {
  const std::optional<TerminalEntry> entry = ReadTerminalEntry(name);
  if (!entry) Finding(std::string("no terminfo entry ") + name);
  return *entry;
}

// As the emulator tests check them: every entry in UTF-8, some in ASCII
// with their alternate characters, and one that cannot insert.
const std::vector<Checked>& Terminals() {
  static const std::vector<Checked> terminals = [] {
    std::vector<Checked> all;
    for (const char* name : CheckedEntries) all.push_back({Read(name), "UTF-8"});
    for (const char* name : AlternateCharacterEntries) all.push_back({Read(name), Ascii});
    all.push_back({WithoutInsertion(Read("ansi")), "UTF-8"});
    return all;
  }();
  return terminals;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Checked& terminal = Terminals()[data[0] % Terminals().size()];
  const std::string_view script(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string difference = FirstDifference(terminal.entry, terminal.codeset, script);
  if (!difference.empty()) Finding(difference);
  return 0;
}
