// Unpacking any packed bank: the input is the five files ("decodesq" and
// the four question files) between separators. Whatever they hold, the
// packer reads them in bounded time and memory, refuses what breaks the
// formats with a fault, and four sources it writes pack again.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "bank/bank_format.h"
#include "bank/question_bank.h"
#include "bankpack/pack/bank_packer.h"
#include "bankpack/unpack/unpack.h"
#include "fuzz_support.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path bank = PrivateDirectory() / "bank";
  const fs::path sources = PrivateDirectory() / "sources";
  std::error_code ignored;
  fs::remove_all(sources, ignored);
  fs::create_directories(bank, ignored);
  const std::vector<std::string> files = SplitParts(data, size, BankFileCount);
  for (int k = 0; k < BankFileCount; ++k) WriteFile(bank / BankFileNames[k], files[k]);

  const RunResult run = UnpackBank(bank.string(), sources.string());
  if (run.status == RunStatus::CannotReadOrWrite) Finding("unpack could not work in its directory");
  if (run.status != RunStatus::Done) return 0;  // a malformed bank, refused with its faults
  std::array<std::string, LevelCount> paths;
  for (int level = 1; level <= LevelCount; ++level) {
    paths[level - 1] = (sources / (std::string(LevelShortNames[level - 1]) + ".txt")).string();
  }
  const PackRun again = CheckBankFiles(paths);
  // Texts the sources cannot hold exactly are warned about; a level the
  // bank left empty does not pack, and says so.
  const BankTexts unpacked = ReadPackedBank(bank.string()).levels;
  const bool emptyLevel = std::ranges::any_of(unpacked, [](const auto& level) { return level.empty(); });
  if (again.status == RunStatus::CannotReadOrWrite) Finding("the unpacked sources cannot be read back");
  if (again.status == RunStatus::Faults && !emptyLevel && run.messages.empty()) {
    Finding("sources unpacked without a warning do not pack: " + FormatFault(again.bank.diagnostics.faults.front()));
  }
  return 0;
}
