// Loading the bank at start-up: the progress of the question files on the
// screen, and a fault in any file ends the run with its message.
#pragma once

#include <cstdint>

#include "bank/bank_fault.h"
#include "bank/decode_table.h"

// Ends the run with the fault's exit code (BankFaultExitCode) and "drillrun: " before its text.
[[noreturn]] void EndWithBankFault(const BankFault& fault);

LoadedDecodeTable LoadDecodeTableOrEnd();
// "Please wait...", then "Loading n..." as each level's file is read, kept
// in sight while a slow file loads; a bell and the progress wiped at the
// end. The bank's digest.
std::uint64_t LoadQuestionFilesOrEnd(const LoadedDecodeTable& table);
