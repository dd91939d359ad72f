// bankpack: packs a plain-text question bank into the drill's data files.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include "bankpack/bank_packer.h"
#include "bankpack/format_guide.h"

namespace {

constexpr const char* Usage = "usage: bankpack --out DIR tri.txt eas.txt med.txt har.txt";

constexpr const char* HelpAbout =
    "Packs a question bank written as plain text into the five files the drill\n"
    "reads: \"decodesq\" and DODUVID.hft, .hfe, .hfm, .hfh.\n"
    "\n"
    "The four sources are the levels from easiest to hardest, in this order;\n"
    "FORMAT.md describes how to write them:\n";

constexpr const char* HelpDetails =
    "\n"
    "Options:\n"
    "  --out DIR   write the five files into DIR (made when missing)\n"
    "  --help      show this help\n"
    "  --version   show the version\n"
    "\n"
    "Every fault in the sources is reported as FILE:LINE: REASON, all of them\n"
    "at once, and nothing is written while there is one. Warnings\n"
    "(FILE:LINE: warning: ...) point at texts that may not fit the screen;\n"
    "they do not stop the packing.\n"
    "\n"
    "Exit status:\n"
    "  0  the bank was packed\n"
    "  1  the sources have faults; nothing was written\n"
    "  2  usage error, a file that could not be read or written, or no memory left\n";

// Returns the exit code rather than exiting, so main can end on a wrong argument with a single
// return, before anything is packed.
int UsageError(const std::string& problem) {
  std::fprintf(stderr, "bankpack: %s\n%s\n(bankpack --help tells more)\n", problem.c_str(), Usage);
  return ExitUsageOrIoError;
}

// Without memory there is nothing left to pack with: the run ends as a
// file that cannot be read would, never with an uncaught exception.
[[noreturn]] void EndOutOfMemory() {
  std::fputs("bankpack: out of memory\n", stderr);
  // _Exit runs no destructors or exit handlers, which might ask for memory again.
  std::_Exit(ExitUsageOrIoError);
}

}  // namespace

int main(int argc, char** argv) {
  // Set before the first string is made, since operator new calls only a handler already in place.
  // As the handler does not return, a failed new ends the run here instead of throwing.
  std::set_new_handler(EndOutOfMemory);
  std::string outputDirectory;
  // A flag of its own, so that an empty directory argument still counts as given and a second
  // --out is noticed.
  bool haveOutput = false;
  std::array<std::string, LevelCount> sources;
  int sourceCount = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // Arguments are acted on in order: help or version ends the run at once, and what follows is
    // not looked at, but a wrong argument before it wins.
    if (argument == "--help" || argument == "-h") {
      std::printf("%s\n\n%s  %s\n%s", Usage, HelpAbout, FormatGuideLocation().c_str(), HelpDetails);
      return ExitPacked;
    }
    if (argument == "--version") {
      std::printf("bankpack %s\n", DRILLRUN_VERSION);
      return ExitPacked;
    }
    if (argument == "--out") {
      if (haveOutput) return UsageError("--out is given twice");
      if (i + 1 >= argc) return UsageError("--out needs a directory");
      // The next argument is the directory whatever it looks like, even "--help"; moving i on
      // keeps it from being read again as an option or a source.
      outputDirectory = argv[++i];
      haveOutput = true;
    } else if (argument.starts_with("-") && argument.size() > 1) {
      return UsageError("unknown option " + std::string(argument));
    } else {
      // A lone "-" comes here too, as a source name. The check must precede the store, since the
      // array has only LevelCount places.
      if (sourceCount == LevelCount) return UsageError("more than four source files");
      sources[sourceCount++] = argument;
    }
  }
  if (!haveOutput) return UsageError("no output directory (--out DIR)");
  // Only too few can be left at this point, as the loop refuses one too many.
  if (sourceCount != LevelCount) {
    return UsageError("four source files are needed, one per level; " + std::to_string(sourceCount) + " given");
  }

  const PackRun run = PackBankFiles(sources, outputDirectory);
  // Errors, faults and warnings go to stderr, and only the closing count of a packed bank goes to
  // stdout.
  for (const std::string& error : run.ioErrors) std::fprintf(stderr, "bankpack: %s\n", error.c_str());
  for (const Diagnostic& fault : run.bank.diagnostics.faults) std::fprintf(stderr, "%s\n", FormatFault(fault).c_str());
  for (const Diagnostic& warning : run.bank.diagnostics.warnings) {
    std::fprintf(stderr, "%s\n", FormatWarning(warning).c_str());
  }
  // Other exit codes get no closing line; what was printed above is all the user sees.
  if (run.exitCode == ExitSourceFaults) {
    const std::size_t count = run.bank.diagnostics.faults.size();
    std::fprintf(stderr, "bankpack: %zu fault%s; nothing written\n", count, count == 1 ? "" : "s");
  } else if (run.exitCode == ExitPacked) {
    // Indexed by level, 1 to 4, unlike the sources array, where level 1 is at 0.
    const auto& counts = run.bank.questionCount;
    std::printf("bankpack: packed %d + %d + %d + %d questions into %s\n", counts[1], counts[2], counts[3], counts[4],
                outputDirectory.c_str());
  }
  return run.exitCode;
}
