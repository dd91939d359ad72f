// Writing the five data files of a packed bank into a folder.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "bank/bank_format.h"

struct BankWrite {
  std::optional<std::string> failure;      // what went wrong; nothing when every file was written
  std::optional<std::string> replacedMix;  // the folder held files of several packs, which the write replaced
};

// Writes the files into `directory` (made when missing) as one change, so a
// failure leaves the bank that was there before, never a mix of two.
BankWrite WriteBankFiles(const std::string& directory, const std::array<std::string, BankFileCount>& contents);
