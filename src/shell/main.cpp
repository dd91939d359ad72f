// drillrun: a self-adjusting drill in digital electronics, logic and
// computer design, on an 80 x 25 text screen.
#include <cstdio>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "bank/bank_directory.h"
#include "bank/install_places.h"
#include "console/console.h"
#include "engine/results_record.h"
#include "settings/access_code.h"
#include "shell/command_line.h"
#include "shell/exit_codes.h"
#include "shell/private_memory.h"
#include "shell/results_setup.h"
#include "shell/run_refusals.h"
#include "shell/startup.h"
#include "terminal/terminal_platform.h"

int main(int argc, char** argv) {
  KeepMemoryPrivate();
  // Answered before the terminal is taken, so they work in a pipe or a script.
  const CommandLine line = ReadCommandLine(argc, argv);
  if (line.answered) return *line.answered;
  if (!AccessCode()) return RefuseUntypeableAccessCode();
  if (const std::optional<int> refused = SetUpResultsRecord(line)) return *refused;
  // A folder named for the bank is the only place looked in, so a launcher need not change folder.
  const std::string bankFolder = OptionOrVariable(line.bankFolder, "DRILLRUN_BANK");
  UseBankPlaces(bankFolder.empty() ? ProgramBankPlaces() : std::vector<std::string>{bankFolder});
  ProgramEnd end{ExitSuccess, {}};
  {
    TerminalPlatform terminal;
    if (const std::optional<TerminalFault> fault = terminal.Take()) return RefuseTerminal(*fault);
    InstallPlatform(terminal);
    try {
      RunDrill();
    } catch (const ProgramEnd& programEnd) {
      end = programEnd;
    } catch (const std::bad_alloc&) {
      // A question record, say, that cannot be made.
      end = {ExitOutOfMemory, "drillrun: out of memory (error " + std::to_string(ExitOutOfMemory) + ")"};
    } catch (const std::exception& error) {
      // Never expected; caught so the terminal is still given back.
      end = {ExitFailure, std::string("drillrun: internal error: ") + error.what()};
    }
    RecordRunEnd();
  }  // the terminal is given back here, before any message is printed
  if (!end.message.empty()) std::fprintf(stderr, "%s\n", end.message.c_str());
  return ReportResultsRecordLoss(end.exitCode);
}
