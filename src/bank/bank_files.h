// Opening the bank's data files in the directory in use (bank_directory.h),
// through the platform, so a test hands the drill its files as it hands
// it keys and time.
#pragma once

#include <cstddef>
#include <string>

#include "bank/bank_fault.h"
#include "bank/dos_text_file.h"

// A data file of the bank; one that is not there is a Missing fault with
// error 2 and the places looked in, one longer than maxBytes a Malformed
// one. While the folder holds a pack's journal, an Unfinished fault.
BankResult<DosTextFile> OpenBankFile(const std::string& name, std::size_t maxBytes);
