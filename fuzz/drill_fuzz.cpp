// The whole drill on the scripted platform: start-up, the menu, every
// format and screen, driven by a key script. The input is the keys, then
// optionally a bank of five files ("decodesq" and the four question files)
// between separators; without one the fixture bank is used. The run ends
// (Q, a completed run, a refused bank), or the keys run out and the run is
// stopped; nothing else may happen.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bank/bank_directory.h"
#include "bank/bank_format.h"
#include "console/console.h"
#include "fuzz_support.h"
#include "scripted_platform.h"
#include "shell/startup.h"

namespace {

// Polls of a game with no key left, after which the run is stopped: games
// wait for a key for ever, as a student who walked away.
constexpr long IdlePollsAllowed = 20000;

const std::vector<std::string>& FixtureBank() {
  static const std::vector<std::string> files = [] {
    std::vector<std::string> read;
    for (const char* name : BankFileNames) read.push_back(ReadWholeFile(std::filesystem::path(FUZZ_FIXTURE_DATA) / name));
    return read;
  }();
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> parts = SplitParts(data, size, 1 + BankFileCount);
  const bool ownBank = std::any_of(parts.begin() + 1, parts.end(), [](const std::string& part) { return !part.empty(); });
  const std::vector<std::string> bank = ownBank ? std::vector<std::string>(parts.begin() + 1, parts.end()) : FixtureBank();

  ScriptedPlatform platform;
  for (int k = 0; k < BankFileCount; ++k) platform.PutFile(BankFileNames[k], bank[k]);
  platform.QueueKeys(parts[0]);
  long idlePolls = 0;
  platform.WatchKeyChecks([&] {
    if (platform.KeysLeft() == 0 && ++idlePolls > IdlePollsAllowed) throw ScriptExhausted{};
  });
  InstallPlatform(platform);
  UseBankPlaces({""});
  try {
    RunDrill();
  } catch (const ProgramEnd&) {
  } catch (const ScriptExhausted&) {
  }
  return 0;
}
