#include "shell/bank_loading.h"

#include "bank/decode_table.h"
#include "bank/question_files.h"
#include "console/console.h"
#include "console/screen.h"
#include "shell/exit_codes.h"

namespace {

void EndIfFault(const std::optional<BankFault>& fault) {
  if (fault) EndWithBankFault(*fault);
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

void LoadDecodeTableOrEnd() { EndIfFault(LoadDecodeTable()); }

void LoadQuestionFilesOrEnd() {
  WriteText("Please wait...");
  EndIfFault(LoadQuestionFiles(ShowLevelLoading));
  WriteChar(7);
  WipeProgressLine();
}
