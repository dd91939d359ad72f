// bankpack's exit codes, every one: the modes end with a status, and this
// is the code the command exits with for it.
#pragma once

#include "bankpack/model/run_result.h"

constexpr int ExitDone = 0;            // packed, checked, unpacked, exported, or every record row read
constexpr int ExitFaults = 1;          // faults in the sources, the packed bank or the records
constexpr int ExitUsageOrIoError = 2;  // a usage error, a file that could not be read or written, or no memory left

constexpr int ExitCodeOf(RunStatus status) {
  switch (status) {
    case RunStatus::Done:
      return ExitDone;
    case RunStatus::Faults:
      return ExitFaults;
    case RunStatus::CannotReadOrWrite:
      return ExitUsageOrIoError;
  }
  return ExitUsageOrIoError;
}
