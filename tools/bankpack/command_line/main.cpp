// bankpack: packs a question bank, from its own plain-text sources or a
// teacher's GIFT, Moodle XML or CSV files, into the drill's data files,
// checks one, reports on its questions, unpacks a packed bank to text,
// exports one as GIFT, Moodle XML or CSV, or analyses the answers of the
// drill's results records.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "bank/bank_format.h"
#include "bankpack/command_line/format_guide.h"
#include "bankpack/command_line/results_command.h"
#include "bankpack/export/bank_export.h"
#include "bankpack/imports/source_reading.h"
#include "bankpack/pack/bank_packer.h"
#include "bankpack/report/bank_report.h"
#include "bankpack/sources/level_names.h"
#include "bankpack/sources/text_encoding.h"
#include "bankpack/unpack/unpack.h"

namespace {

constexpr const char* Usage =
    "usage: bankpack --out DIR [--report] tri.txt eas.txt med.txt har.txt | FOLDER\n"
    "       bankpack --check [--report] tri.txt eas.txt med.txt har.txt | FOLDER\n"
    "       bankpack --unpack DIR --out FOLDER\n"
    "       bankpack --results [--csv] RECORD... [FOLDER]\n"
    "       bankpack --export gift|xml|csv SOURCES | BANK --out FILE\n"
    "       bankpack -h | --help | -V | --version";

// The five file names come from the format, so the help names what is written.
std::string HelpAbout() {
  return "Packs a question bank written as plain text into the five files the drill\n"
         "reads: " + BankFilesInWords() + "; checks such a bank\n"
         "without packing it; unpacks a packed bank back into plain text; or reports\n"
         "on the answers of a class from the drill's results records.\n"
         "FORMAT.md describes how to write the sources:\n";
}

constexpr const char* HelpDetails =
    "\n"
    "Sources: four files, or one folder that holds them. A file whose name has\n"
    "tri, eas, med or har (or trivial, easy, medium, hard) as a word part is\n"
    "that level, whatever the order: tri.txt, 02-eas.txt, physics-har.txt. Four\n"
    "files whose names say nothing are the levels from easiest to hardest in\n"
    "the order given. A mix of the two, or two files naming one level, is\n"
    "refused. A folder gives the files in it that name their levels.\n"
    "\n"
    "Teachers' files: GIFT (.gift) and Moodle XML (.xml), the learning\n"
    "platform's exports, and CSV (.csv) go with .txt sources in every mode. A\n"
    "file whose name names no level gives each question the level that the\n"
    "last part of its category (or its CSV level cell) names. Single-answer\n"
    "multiple choice is taken; other questions are skipped, each named. The\n"
    "hint is the general feedback (or the hint cell), else the right answer's\n"
    "feedback; HTML and Markdown texts become plain text. For example:\n"
    "  GIFT        ::and:: Which gate? {=AND ~OR ~XOR ####Think of a series.}\n"
    "  Moodle XML  <answer fraction=\"100\"><text>AND</text></answer>\n"
    "  CSV         level,question,answer,wrong,wrong,hint (the header row)\n"
    "              tri,Which gate?,AND,OR,XOR,Think of a series circuit.\n"
    "\n"
    "Options:\n"
    "  --out DIR      write the five files into DIR (made when missing)\n"
    "  --check        check the sources as packing would, writing nothing\n"
    "  --report       with --out or --check: a report per level on answers a\n"
    "                 student can guess from their form, hints that give the\n"
    "                 answer away, near-duplicate questions and screen fit\n"
    "  --unpack DIR   read the packed bank in DIR and write its four level\n"
    "                 sources (tri.txt, eas.txt, med.txt, har.txt) into the\n"
    "                 --out folder, which must not hold them yet\n"
    "  --results      read the results records given (files the drill writes\n"
    "                 with --record), and the bank in FOLDER when the last\n"
    "                 argument is a folder, and report on students and questions\n"
    "  --csv          with --results: print the questions' table as CSV instead\n"

    "  --export FORMAT\n"
    "                 write the bank as gift, xml (Moodle XML) or csv into the\n"
    "                 file --out FILE names, one category per level: from its\n"
    "                 sources, or from BANK, the folder of a packed bank\n"
    "  --two-wrong first\n"
    "                 of a question's three or more wrong answers, take the\n"
    "                 first two; without it, such a question is a fault\n"
    "  --encoding NAME\n"
    "                 read .csv sources in that encoding (WINDOWS-1252, say)\n"
    "                 through iconv, instead of as UTF-8\n"
    "  -h, --help     show this help\n"
    "  -V, --version  show the version\n"
    "\n"
    "Every fault in the sources is reported as FILE:LINE: REASON, all of them\n"
    "at once, and nothing is written while there is one. Warnings\n"
    "(FILE:LINE: warning: ...) point at texts that may not fit the screen;\n"
    "they do not stop the packing. The report is advice and never refuses a\n"
    "bank: per level it gives how often the right answer is the longest of\n"
    "the three (and among answers of 20 or more characters), how often it is\n"
    "the middle one of three numbers (chance is 33 % for both; reword the\n"
    "answers where it is much more), and each such question, each hint that\n"
    "holds its right answer and each question that repeats another, by\n"
    "FILE:LINE. Unpacking warns, by the line written, level and question,\n"
    "where a text cannot be written exactly in a source.\n"
    "\n"
    "Results (RESULTS.md lays out the record): per student the runs, answers,\n"
    "share right, time on task (the seconds of every answer), highest level\n"
    "reached, whether the hardest level was completed, and the path through\n"
    "the levels, a digit an answer (beyond 40 answers, a digit a run of them,\n"
    "showing the highest level among them); per question the times asked,\n"
    "the share right, how often each wrong answer (and none) was chosen, how\n"
    "often the hint was seen and the median seconds. A question is flagged,\n"
    "with its figures, when it is right in more than 95 % of at least 10 asks\n"
    "(too easy for its level), right in fewer than a third of its asks (below\n"
    "chance: check the marked answer), when a wrong answer is chosen more\n"
    "often than the right one (a likely key error), and when a wrong answer\n"
    "is never chosen in at least 20 asks (it distracts nobody). FOLDER holds\n"
    "the bank's four sources or its five packed files; each question is then\n"
    "shown with its text and FILE:LINE, and rows of another bank are counted\n"
    "apart, by bank. Without FOLDER the bank is the one the first row names.\n"
    "A malformed row is named by FILE:LINE and skipped; a record whose first\n"
    "row is not the header is refused whole. --csv writes the questions'\n"
    "table for a spreadsheet, and what was read on standard error.\n"
    "\n"
    "Exit status:\n"
    "  0  the bank was packed (or checked, or unpacked)\n"
    "  1  the sources (or the packed bank) have faults; nothing was written\n"
    "  2  usage error, a file that could not be read or written, or no memory left\n"
    "With --results: 0 when every row was read, 1 when rows were malformed or\n"
    "a record was refused (the rest is reported), 2 as above.\n";

// --two-wrong first: the one way to take a question of more wrong answers.
std::optional<std::string> TakeTwoWrong(const char* value, SourceOptions& options) {
  if (value == nullptr || std::string_view(value) != "first") return "--two-wrong takes \"first\": --two-wrong first";
  options.firstTwoWrong = true;
  return std::nullopt;
}

// --encoding NAME: the CSV files' encoding, as iconv names it.
std::optional<std::string> TakeEncoding(const char* value, SourceOptions& options) {
  if (value == nullptr) return std::string("--encoding needs the name of an encoding, such as WINDOWS-1252");
  if (!options.encoding.empty()) return std::string("--encoding is given twice");
  if (!EncodingKnown(value)) {
    return "--encoding: iconv knows no encoding \"" + std::string(value) + "\" (iconv --list names those it knows)";
  }
  options.encoding = value;
  return std::nullopt;
}

int UsageError(const std::string& problem) {
  std::fprintf(stderr, "bankpack: %s\n%s\n(bankpack --help tells more)\n", problem.c_str(), Usage);
  return ExitUsageOrIoError;
}

// Without memory there is nothing left to pack with: the run ends as a
// file that cannot be read would, never with an uncaught exception.
[[noreturn]] void EndOutOfMemory() {
  std::fputs("bankpack: out of memory\n", stderr);
  std::_Exit(ExitUsageOrIoError);
}

struct Options {
  std::optional<std::string> outputDirectory;
  std::optional<std::string> unpackDirectory;
  std::optional<std::string> exportFormat;
  bool check = false;
  bool report = false;
  bool results = false;
  bool csv = false;
  SourceOptions sourceOptions;
  std::vector<std::string> sources;
};

// A usage problem, or nothing when the options make one of the modes.
std::optional<std::string> ModeProblem(const Options& options) {
  if (options.csv && !options.results) return "--csv goes with --results";
  if (options.results) {
    if (options.check || options.report || options.outputDirectory || options.unpackDirectory ||
        options.exportFormat) {
      return "--results goes with --csv alone";
    }
    if (options.sources.empty()) return "--results needs a record";
    std::error_code error;
    if (options.sources.size() == 1 && std::filesystem::is_directory(options.sources.front(), error)) {
      return "--results needs a record before the folder " + options.sources.front();
    }
    return std::nullopt;
  }
  if (options.exportFormat) {
    if (options.check || options.report || options.unpackDirectory) return "--export goes with --out FILE and the sources";
    if (!options.outputDirectory) return "--export needs --out FILE, the file to write";
    if (options.sources.empty()) return "--export needs the sources, or the folder of a packed bank";
    return std::nullopt;
  }
  if (options.unpackDirectory) {
    const SourceOptions& sourceOptions = options.sourceOptions;
    if (options.check || options.report || sourceOptions.firstTwoWrong || !sourceOptions.encoding.empty()) {
      return "--unpack goes with --out alone";
    }
    if (!options.outputDirectory) return "--unpack needs --out FOLDER for the sources";
    if (!options.sources.empty()) return "--unpack takes no source files";
    return std::nullopt;
  }
  if (options.check && options.outputDirectory) return "--check writes nothing; leave out --out";
  if (!options.check && !options.outputDirectory) return "no output directory (--out DIR), and no --check";
  return std::nullopt;
}

void PrintDiagnostics(const PackRun& run) {
  for (const std::string& error : run.ioErrors) std::fprintf(stderr, "bankpack: %s\n", error.c_str());
  const Diagnostics& diagnostics = run.bank.diagnostics;
  for (const Diagnostic& fault : diagnostics.faults) std::fprintf(stderr, "%s\n", FormatFault(fault).c_str());
  for (const auto& [file, count] : diagnostics.faultsLeftOut) {
    std::fprintf(stderr, "%s\n", LeftOutText(file, count, "faults").c_str());
  }
  for (const Diagnostic& warning : diagnostics.warnings) std::fprintf(stderr, "%s\n", FormatWarning(warning).c_str());
  for (const auto& [file, count] : diagnostics.warningsLeftOut) {
    std::fprintf(stderr, "%s\n", LeftOutText(file, count, "warnings").c_str());
  }
  for (const Diagnostic& skip : diagnostics.skips) std::fprintf(stderr, "%s\n", FormatSkip(skip).c_str());
  for (const auto& [file, count] : diagnostics.skipsLeftOut) {
    std::fprintf(stderr, "%s\n", LeftOutText(file, count, "skipped questions").c_str());
  }
  if (const std::size_t skipped = diagnostics.SkipCount()) {
    std::fprintf(stderr, "bankpack: %zu question%s skipped: the drill asks single-answer multiple choice only\n",
                 skipped, skipped == 1 ? "" : "s");
  }
  if (run.exitCode == ExitSourceFaults) {
    const std::size_t count = diagnostics.FaultCount();
    std::fprintf(stderr, "bankpack: %zu fault%s; nothing written\n", count, count == 1 ? "" : "s");
  }
}

std::string CountsText(const PackedBank& bank) {
  const auto& counts = bank.questionCount;
  return std::to_string(counts[1]) + " + " + std::to_string(counts[2]) + " + " + std::to_string(counts[3]) + " + " +
         std::to_string(counts[4]) + " questions";
}

int PackOrCheck(const Options& options) {
  const LevelSources sources = ResolveLevelSources(options.sources);
  if (sources.usageError) return UsageError(*sources.usageError);
  const PackRun run = options.check ? CheckBankFiles(sources.sources, options.sourceOptions)
                                    : PackBankFiles(sources.sources, *options.outputDirectory, options.sourceOptions);
  PrintDiagnostics(run);
  if (run.replacedMix) std::fprintf(stderr, "bankpack: %s; this pack replaced all five\n", run.replacedMix->c_str());
  if (options.report && run.ioErrors.empty()) std::printf("%s", ReportText(ReportOn(run.bank.levels)).c_str());
  if (run.exitCode != ExitPacked) return run.exitCode;
  if (options.check) {
    std::printf("bankpack: checked %s; nothing written\n", CountsText(run.bank).c_str());
  } else {
    std::printf("bankpack: packed %s into %s\n", CountsText(run.bank).c_str(), options.outputDirectory->c_str());
  }
  return ExitPacked;
}

// The bank's texts from a packed bank's folder, or from sources that
// pack; nothing when there are faults, which are printed.
std::optional<BankTexts> TextsToExport(const Options& options, int& exitCode) {
  if (options.sources.size() == 1 && IsPackedBankFolder(options.sources.front())) {
    PackedBankTexts bank = ReadPackedBank(options.sources.front());
    for (const std::string& fault : bank.faults) std::fprintf(stderr, "%s\n", fault.c_str());
    for (const std::string& warning : bank.warnings) std::fprintf(stderr, "%s\n", warning.c_str());
    exitCode = bank.exitCode;
    return bank.exitCode == ExitPacked ? std::optional<BankTexts>(std::move(bank.levels)) : std::nullopt;
  }
  const LevelSources sources = ResolveLevelSources(options.sources);
  if (sources.usageError) {
    exitCode = UsageError(*sources.usageError);
    return std::nullopt;
  }
  const PackRun run = CheckBankFiles(sources.sources, options.sourceOptions);
  PrintDiagnostics(run);
  exitCode = run.exitCode;
  return run.exitCode == ExitPacked ? std::optional<BankTexts>(TextsOf(run.bank.levels)) : std::nullopt;
}

int Export(const Options& options) {
  int exitCode = ExitPacked;
  const std::optional<BankTexts> texts = TextsToExport(options, exitCode);
  if (!texts) return exitCode;
  const std::string& file = *options.outputDirectory;
  const ExportRun run = ExportBank(*texts, *ExportFormatNamed(*options.exportFormat), file);
  for (const std::string& error : run.errors) std::fprintf(stderr, "%s\n", error.c_str());
  for (const std::string& warning : run.warnings) std::fprintf(stderr, "%s\n", warning.c_str());
  if (run.exitCode == ExitPacked) {
    std::printf("bankpack: exported %d + %d + %d + %d questions into %s\n", run.questionCount[1], run.questionCount[2],
                run.questionCount[3], run.questionCount[4], file.c_str());
  }
  return run.exitCode;
}

int Unpack(const Options& options) {
  const UnpackRun run = UnpackBank(*options.unpackDirectory, *options.outputDirectory);
  for (const std::string& error : run.errors) std::fprintf(stderr, "%s\n", error.c_str());
  for (const std::string& warning : run.warnings) std::fprintf(stderr, "%s\n", warning.c_str());
  if (run.exitCode == ExitPacked) {
    std::printf("bankpack: unpacked %d + %d + %d + %d questions into %s\n", run.questionCount[1],
                run.questionCount[2], run.questionCount[3], run.questionCount[4], options.outputDirectory->c_str());
  }
  return run.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  std::set_new_handler(EndOutOfMemory);
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const auto takeValue = [&](std::optional<std::string>& value, const char* what) -> std::optional<std::string> {
      if (value) return std::string(argument) + " is given twice";
      if (i + 1 >= argc) return std::string(argument) + " needs " + what;
      value = argv[++i];
      return std::nullopt;
    };
    std::optional<std::string> problem;
    if (argument == "--help" || argument == "-h") {
      std::printf("%s\n\n%s  %s\n%s", Usage, HelpAbout().c_str(), FormatGuideLocation().c_str(), HelpDetails);
      return ExitPacked;
    }
    if (argument == "--version" || argument == "-V") {
      std::printf("bankpack %s\n", DRILLRUN_VERSION);
      return ExitPacked;
    }
    if (argument == "--out") {
      problem = takeValue(options.outputDirectory, "a directory");
    } else if (argument == "--export") {
      problem = takeValue(options.exportFormat, "a format: gift, xml or csv");
      if (!problem && !ExportFormatNamed(*options.exportFormat)) problem = "--export takes gift, xml or csv";
    } else if (argument == "--unpack") {
      problem = takeValue(options.unpackDirectory, "the directory of a packed bank");
    } else if (argument == "--check") {
      options.check = true;
    } else if (argument == "--report") {
      options.report = true;
    } else if (argument == "--results") {
      options.results = true;
    } else if (argument == "--csv") {
      options.csv = true;
    } else if (argument == "--two-wrong") {
      problem = TakeTwoWrong(i + 1 < argc ? argv[++i] : nullptr, options.sourceOptions);
    } else if (argument == "--encoding") {
      problem = TakeEncoding(i + 1 < argc ? argv[++i] : nullptr, options.sourceOptions);
    } else if (argument.starts_with("-") && argument.size() > 1) {
      problem = "unknown option " + std::string(argument);
    } else {
      options.sources.emplace_back(argument);
    }
    if (problem) return UsageError(*problem);
  }
  if (const std::optional<std::string> problem = ModeProblem(options)) return UsageError(*problem);
  if (options.results) return RunResults(options.sources, options.csv);
  if (options.exportFormat) return Export(options);
  return options.unpackDirectory ? Unpack(options) : PackOrCheck(options);
}
