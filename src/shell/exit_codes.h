// Every exit code drillrun ends with, each named once. The layers below
// the shell report faults; the shell turns them into these.
#pragma once

#include <cstdlib>

#include "bank/bank_fault.h"

// The run ended as the student chose, or --help and --version were answered.
constexpr int ExitSuccess = EXIT_SUCCESS;
// No terminal fit for the drill, or an internal error.
constexpr int ExitFailure = EXIT_FAILURE;
// sysexits' codes: the command line is wrong; a bank file or the results
// record breaks its format; the record cannot be opened for appending;
// rows of the record were lost; a pack did not finish; a setting holds
// what cannot be used.
constexpr int ExitUsage = 64;
constexpr int ExitMalformedData = 65;
constexpr int ExitCannotCreate = 73;
constexpr int ExitIoFailure = 74;
// A pack into the bank's folder did not finish: packing again mends it.
constexpr int ExitTemporaryFailure = 75;
constexpr int ExitUnusableSetting = 78;
// The DOS run-time error of a heap that cannot grow.
constexpr int ExitOutOfMemory = 203;

// A bank file's fault ends the run with its I/O error number (the
// numbers of IoError), ExitTemporaryFailure for a pack not finished, or
// ExitMalformedData for a file that breaks its format without one.
constexpr int BankFaultExitCode(const BankFault& fault) {
  if (fault.kind == BankFault::Kind::Unfinished) return ExitTemporaryFailure;
  return fault.ioError != 0 ? fault.ioError : ExitMalformedData;
}
