// Writing the five data files of a packed bank into a folder.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "bank/bank_format.h"

// Writes the files into `directory` (made when missing), each first under a
// temporary name, so a failure leaves no half-written bank. Returns what
// went wrong, or nothing when every file was written.
std::optional<std::string> WriteBankFiles(const std::string& directory, const std::array<std::string, BankFileCount>& contents);
