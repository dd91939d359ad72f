#include "shell/bank_loading.h"

#include "bank/question_files.h"
#include "console/console.h"
#include "console/screen.h"
#include "shell/exit_codes.h"

namespace {

// The value loaded, or the run ended with the fault.
template <typename T>
T ValueOrEnd(BankResult<T> loaded) {
  if (!loaded) EndWithBankFault(loaded.Fault());
  return *loaded;
}

void ShowLevelLoading(int level) {
  WriteText("Loading ");
  WriteNumber(level);
  WriteText("...");
  ShowNow();
}

// The progress line is wiped from its end back to column 1: each blank
// erases a cell and the two backspaces step back past it.
void WipeProgressLine() {
  for (int k = 0; k < Screen::Columns; ++k) {
    WriteChar(' ');
    WriteChar(8);
    WriteChar(8);
  }
}

}  // namespace

void EndWithBankFault(const BankFault& fault) {
  EndProgramWithError(BankFaultExitCode(fault), "drillrun: " + FaultText(fault));
}

LoadedDecodeTable LoadDecodeTableOrEnd() { return ValueOrEnd(LoadDecodeTable()); }

std::uint64_t LoadQuestionFilesOrEnd(const LoadedDecodeTable& table) {
  WriteText("Please wait...");
  const std::uint64_t bankDigest = ValueOrEnd(LoadQuestionFiles(table, ShowLevelLoading));
  WriteChar(7);
  WipeProgressLine();
  return bankDigest;
}
