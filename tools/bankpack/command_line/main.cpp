// bankpack: packs a question bank, from its own plain-text sources or a
// teacher's GIFT, Moodle XML or CSV files, into the drill's data files,
// checks one, reports on its questions, unpacks a packed bank to text,
// exports one as GIFT, Moodle XML or CSV, or analyses the answers of the
// drill's results records. This file only dispatches: reading the
// arguments, the modes and the printing of their results are each in a
// file of their own.
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "bankpack/command_line/arguments.h"
#include "bankpack/command_line/exit_codes.h"
#include "bankpack/command_line/modes.h"
#include "bankpack/command_line/result_printer.h"
#include "bankpack/command_line/results_command.h"
#include "bankpack/unpack/unpack.h"

namespace {

// One line for the problem and one for where to read more, not the whole usage.
int UsageError(const std::string& problem, const std::string& command) {
  const std::string help = command.empty() ? "bankpack --help" : "bankpack " + command + " --help";
  std::fprintf(stderr, "bankpack: %s\n%s tells more\n", problem.c_str(), help.c_str());
  return ExitUsageOrIoError;
}

// Without memory there is nothing left to pack with: the run ends as a
// file that cannot be read would, never with an uncaught exception.
[[noreturn]] void EndOutOfMemory() {
  std::fputs("bankpack: out of memory\n", stderr);
  std::_Exit(ExitUsageOrIoError);
}

RunResult Run(const Invocation& run) {
  switch (run.mode) {
    case Mode::Pack:
      return PackSources(run.sources, *run.out, run.report);
    case Mode::Check:
      return CheckSources(run.sources, run.report);
    case Mode::Unpack:
      return UnpackBank(run.bank, *run.out);
    case Mode::ExportSources:
      return ExportSources(run.sources, run.format, *run.out);
    case Mode::ExportPackedBank:
      return ExportPackedBank(run.bank, run.format, *run.out);
    case Mode::Results:
      return RunResults(run.records, run.csv);
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  std::set_new_handler(EndOutOfMemory);
  const ArgumentsRead read = ReadArguments(argc, argv);
  if (read.shown) {
    std::fputs(read.shown->c_str(), stdout);
    return ExitDone;
  }
  if (read.problem) return UsageError(*read.problem, read.command);
  return PrintResult(Run(*read.invocation));
}
