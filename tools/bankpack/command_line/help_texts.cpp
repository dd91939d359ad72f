/*
 * Builds the help, version and command-list texts that argument reading returns to be shown or
 * puts into its messages. Sections that several helps share are constants, and one function per
 * command joins them to its own usage line, options and exit status. CommandHelp picks among those
 * functions, while ProgramHelp joins the general sections. Texts that name the bank's files or the
 * place of FORMAT.md are made when asked for, as those parts come from function calls. The prose
 * is not derived from the parser, so a changed option, exit code or command has to be changed here
 * too.
 */
#include "bankpack/command_line/help_texts.h"

#include <string_view>
#include <vector>

#include "bank/bank_format.h"
#include "bankpack/command_line/format_guide.h"
#include "bankpack/model/diagnostic.h"

namespace {

// Ends with a single line break and no empty line; ProgramHelp adds the one that parts it from the
// next section.
constexpr const char* ProgramUsage =
    "usage: bankpack pack --out DIR [--report] SOURCES\n"
    "       bankpack check [--report] SOURCES\n"
    "       bankpack report SOURCES\n"
    "       bankpack unpack BANK --out FOLDER\n"
    "       bankpack export gift|xml|csv SOURCES | BANK --out FILE\n"
    "       bankpack results [--csv] RECORD... [FOLDER]\n"
    "       bankpack help [COMMAND] | COMMAND --help | -h | --help | -V | --version\n";

// The five file names come from the format, so the help names what is written.
std::string About() {
  // A function and not a constant, since FormatGuideLocation looks on the disk for the installed
  // copy. It returns either that file's path or a phrase naming the usual places, so the line must
  // read well with both.
  return "Packs a question bank written as plain text into the five files the drill\n"
         "reads: " + BankFilesInWords() + "; checks such a bank\n"
         "without packing it; unpacks a packed bank back into plain text; exports\n"
         "it for the learning platform or a spreadsheet; or reports on the answers\n"
         "of a class from the drill's results records.\n"
         "FORMAT.md describes how to write the sources:\n"
         "  " + FormatGuideLocation() + "\n";
}

// The sections from here on that stand on their own begin with an empty line, so they can be
// joined in any order without separators. This list is written by hand: a command added to
// CommandNames shows up in CommandList but not here.
constexpr const char* Commands =
    "\n"
    "Commands (bankpack help COMMAND tells each one's options):\n"
    "  pack      pack the sources into the five files the drill reads\n"
    "  check     check the sources as packing would, writing nothing\n"
    "  report    check the sources and report per level on their questions\n"
    "  unpack    write a packed bank back as its four level sources\n"
    "  export    write the bank as GIFT, Moodle XML or CSV\n"
    "  results   report on a class's students and on the bank's questions\n"
    "  help      show the help of a command\n";

// The three examples at the end show the same question, right answer AND, wrong answers OR and
// XOR, so that the formats can be compared. The CSV header has "wrong" twice because each wrong
// answer has its own column.
constexpr const char* Sources =
    "\n"
    "SOURCES: four files, or one folder that holds them. A file whose name has\n"
    "tri, eas, med or har (or trivial, easy, medium, hard) as its last word part\n"
    "is that level, whatever the order: tri.txt, 02-eas.txt, physics-har.txt. Four\n"
    "files whose names say nothing are the levels from easiest to hardest in\n"
    "the order given. A mix of the two, or two files naming one level, is\n"
    "refused. A folder gives the files in it that name their levels, or else\n"
    "the one teacher's file it holds, which tells each question's level.\n"
    "\n"
    "Teachers' files: GIFT (.gift) and Moodle XML (.xml), the learning\n"
    "platform's exports, and CSV (.csv) go with .txt sources in every command.\n"
    "A file whose name names no level gives each question the level that the\n"
    "last part of its category (or its CSV level cell) names. Single-answer\n"
    "multiple choice is taken; other questions are skipped, each named with\n"
    "its reasons, and each file ends with a line of what was taken. The hint\n"
    "is the general feedback (or the hint cell), else the right answer's\n"
    "feedback, else a made one. HTML and Markdown texts become plain text.\n"
    "For example:\n"
    "  GIFT        ::and:: Which gate? {=AND ~OR ~XOR ####Think of a series.}\n"
    "  Moodle XML  <answer fraction=\"100\"><text>AND</text></answer>\n"
    "  CSV         level,question,answer,wrong,wrong,hint (the header row)\n"
    "              tri,Which gate?,AND,OR,XOR,Think of a series circuit.\n";

// Descriptions start after 17 characters in all the option lists: "  -V, --version" is 15 and two
// spaces follow. The shared option texts keep to the same column, so they line up wherever they
// are joined in.
constexpr const char* ProgramOptions =
    "\n"
    "Options:\n"
    "  -h, --help     show this help; bankpack COMMAND --help, a command's\n"
    "  -V, --version  show the version\n"
    "An option's value follows it or is joined to it: --out DIR or --out=DIR.\n";

// Each pairing here corresponds to a branch of OlderForm in arguments.cpp.
constexpr const char* OlderForm =
    "\n"
    "The older form, options alone, works as it did: bankpack --out DIR is\n"
    "pack, --check is check, --unpack BANK --out FOLDER is unpack, --export\n"
    "FORMAT is export and --results is results, each with its options.\n";

// The numbers are those of ExitDone, ExitFaults and ExitUsageOrIoError in exit_codes.h, written
// out by hand. Results has its own lines because its status 1 still comes with a report, whereas
// for the other commands it means that nothing was written.
constexpr const char* ProgramExitStatus =
    "\n"
    "Exit status:\n"
    "  0  the bank was packed (or checked, unpacked or exported)\n"
    "  1  the sources (or the packed bank) have faults; nothing was written\n"
    "  2  usage error, a file that could not be read or written, or no memory left\n"
    "With results: 0 when every row was read, 1 when rows were malformed or\n"
    "a record was refused (the rest is reported), 2 as above.\n";

// Options that more than one command takes.
constexpr const char* ReportOption =
    "  --report       a report per level on answers a student can guess from\n"
    "                 their form, hints that give the answer away,\n"
    "                 near-duplicate questions and screen fit\n";
// "  --two-wrong first" is 19 characters and "  --encoding NAME" is 17, which leaves no gap before
// the description column, so both descriptions start on the next line.
constexpr const char* SourceOptions =
    "  --two-wrong first\n"
    "                 of a question's three or more wrong answers, take the\n"
    "                 first two; without it, such a question is a fault\n"
    "  --encoding NAME\n"
    "                 read .csv sources in that encoding (WINDOWS-1252, say)\n"
    "                 through iconv, instead of as UTF-8\n";
// Has no empty line before or after it, like the other option texts: it continues a list, and the
// section that follows brings its own.
constexpr const char* HelpOption = "  -h, --help     show this help\n";

// Stands in for the long section on SOURCES, which only the program's help prints.
constexpr const char* SourcesPointer = "SOURCES are four level files or a folder of them (bankpack --help).\n";

// Joined into the helps of pack and check alone.
constexpr const char* Faults =
    "\n"
    "Every fault in the sources is reported as FILE:LINE: REASON, all of them\n"
    "at once, and nothing is written while there is one. Warnings\n"
    "(FILE:LINE: warning: ...) point at texts that may not fit the screen;\n"
    "they do not stop the packing.\n";

// The 33 % is chance among three answers, one in three, for being the longest as for being the
// middle number.
constexpr const char* Report =
    "\n"
    "The report is advice and never refuses a bank: per level it gives how\n"
    "often the right answer is the longest of the three (and among answers of\n"
    "20 or more characters), how often it is the middle one of three numbers\n"
    "(chance is 33 % for both; reword the answers where it is much more), and\n"
    "each such question, each hint that holds its right answer and each\n"
    "question that repeats another, by FILE:LINE.\n";

// Shared by pack, check and report, which is why it speaks of sources that pack and not of files
// written.
constexpr const char* SourcesExitStatus =
    "\n"
    "Exit status: 0 when the sources pack, 1 when they have faults, 2 for a\n"
    "usage error, a file that could not be read or written, or no memory left.\n";

std::string Pack() {
  // The outer std::string matters for what follows it: SourcesPointer is a plain pointer, and two
  // of those cannot be added. From there each + appends to a string, while neighbouring literals
  // are joined by the compiler first.
  return std::string(
             "usage: bankpack pack --out DIR [--report] [--two-wrong first] [--encoding NAME]\n"
             "                     SOURCES\n"
             "\n"
             "Packs SOURCES into the five files the drill reads:\n" + BankFilesInWords() + ".\n") +
         SourcesPointer +
         "\n"
         "Options:\n"
         "  --out DIR      write the five files into DIR (made when missing)\n" +
         ReportOption + SourceOptions + HelpOption + Faults + Report + SourcesExitStatus;
}

// Has no --out in its usage or options, as the parser refuses that option after check. Fewer
// levels than a whole bank are allowed because WithSources asks for the levels as given in this
// mode.
std::string Check() {
  return std::string(
             "usage: bankpack check [--report] [--two-wrong first] [--encoding NAME] SOURCES\n"
             "\n"
             "Checks SOURCES as packing would, with the same faults, warnings and exit\n"
             "status, and writes nothing. SOURCES may be fewer than a whole bank, as\n"
             "one teacher's file: they are checked alone, without the other levels.\n") +
         SourcesPointer +
         "\n"
         "Options:\n" +
         ReportOption + SourceOptions + HelpOption + Faults + Report + SourcesExitStatus;
}

// Leaves out ReportOption, since the command is that option and the parser does not accept it
// here. The name Report already belongs to the section text above, so this function cannot have
// it.
std::string ReportCommand() {
  return std::string(
             "usage: bankpack report [--two-wrong first] [--encoding NAME] SOURCES\n"
             "\n"
             "Checks SOURCES as packing would and reports per level on their\n"
             "questions: bankpack check --report. SOURCES may be fewer than a whole\n"
             "bank, as one teacher's file; the report leaves out the levels they lack.\n") +
         SourcesPointer +
         "\n"
         "Options:\n" +
         SourceOptions + HelpOption + Report + SourcesExitStatus;
}

// Takes neither the source options nor the section on faults: a packed bank is read here, not
// sources, and --two-wrong or --encoding after unpack is an unknown option.
std::string Unpack() {
  return std::string(
             "usage: bankpack unpack BANK --out FOLDER\n"
             "\n"
             "Reads the packed bank in the folder BANK and writes its four level sources\n"
             "(tri.txt, eas.txt, med.txt, har.txt) into FOLDER, which must not hold\n"
             "them yet. It warns, by the line written, level and question, where a text\n"
             "cannot be written exactly in a source.\n"
             "\n"
             "Options:\n"
             "  --out FOLDER   the folder to write the sources into (made when missing)\n") +
         HelpOption +
         "\n"
         "Exit status: 0 when the sources were written, 1 when the packed bank has\n"
         "faults, 2 for a usage error or a file that could not be read or written.\n";
}

// The format stands first in the usage line because the parser takes the first positional argument
// as the format and the rest as sources or bank. Options may come before, between or after them.
std::string Export() {
  return std::string(
             "usage: bankpack export gift|xml|csv [--two-wrong first] [--encoding NAME]\n"
             "                       SOURCES | BANK --out FILE\n"
             "\n"
             "Writes the bank as gift, xml (Moodle XML) or csv into FILE, one category\n"
             "per level: from its SOURCES, checked as packing checks them, or from\n"
             "BANK, the folder of a packed bank. Each text that would not read back\n"
             "exactly is warned about by the line written.\n") +
         SourcesPointer +
         "\n"
         "Options:\n"
         "  --out FILE     the file to write (one of that name is replaced)\n" +
         SourceOptions + HelpOption +
         "\n"
         "Exit status: 0 when the file was written, 1 when the sources or the bank\n"
         "have faults, 2 for a usage error or a file that could not be read or\n"
         "written.\n";
}

// The limits in this text are plain prose and have to be kept equal to those the report uses. As
// worded, "more than 95 % of at least 10" leaves out 9 right of 10 (90 %) and 19 of 20 (exactly 95
// %), but takes in 10 of 10.
std::string Results() {
  return std::string(
             "usage: bankpack results [--csv] RECORD... [FOLDER]\n"
             "\n"
             "Reads the results records given (files the drill writes with --record;\n"
             "RESULTS.md lays them out), and the bank in FOLDER when the last argument\n"
             "is a folder, and reports on students and questions.\n"
             "\n"
             "Options:\n"
             "  --csv          print the questions' table as CSV instead, and what was\n"
             "                 read on standard error\n") +
         HelpOption +
         "\n"
         "Per student: the runs, answers, share right, time on task (the seconds of\n"
         "every answer), highest level reached, whether the hardest level was\n"
         "completed, and the path through the levels, a digit an answer (beyond 40\n"
         "answers, a digit a run of them, showing the highest level among them); per\n"
         "question the times asked, the share right, how often each wrong answer\n"
         "(and none) was chosen, how often the hint was seen and the median seconds.\n"
         "A question is flagged, with its figures, when it is right in more than\n"
         "95 % of at least 10 asks (too easy for its level), right in fewer than a\n"
         "third of its asks (below chance: check the marked answer), when a wrong\n"
         "answer is chosen more often than the right one (a likely key error), and\n"
         "when a wrong answer is never chosen in at least 20 asks (it distracts\n"
         "nobody). FOLDER holds the bank's four sources or its five packed files;\n"
         "each question is then shown with its text and FILE:LINE, and rows of\n"
         "another bank are counted apart, by bank. Without FOLDER the bank is the\n"
         "one the first row names. A malformed row is named by FILE:LINE and\n"
         "skipped; a record whose first row is not the header is refused whole.\n"
         "\n"
         "Exit status: 0 when every row was read, 1 when rows were malformed or a\n"
         "record was refused (the rest is reported), 2 for a usage error, a file\n"
         "that could not be read, or no memory left.\n";
}

// Shown for "help help" and "help --help"; "help" alone gives the program's help.
std::string Help() {
  return std::string(
             "usage: bankpack help [COMMAND]\n"
             "\n"
             "Shows the help of COMMAND (as bankpack COMMAND --help does), or without\n"
             "it bankpack's own.\n"
             "\n"
             "Options:\n") +
         HelpOption;
}

}  // namespace

std::string ProgramHelp() {
  // Only the usage and About need a line break put between them, as About does not begin with an
  // empty line and the later sections do. The first operand is made a std::string so that the +
  // has a string to append to.
  return std::string(ProgramUsage) + "\n" + About() + Commands + Sources + ProgramOptions + OlderForm +
         ProgramExitStatus;
}

std::string CommandHelp(Command command) {
  // There is no default case, so a compiler that checks switches over enums can point out a
  // command added without a help.
  switch (command) {
    case Command::Pack:
      return Pack();
    case Command::Check:
      return Check();
    case Command::Report:
      return ReportCommand();
    case Command::Unpack:
      return Unpack();
    case Command::Export:
      return Export();
    case Command::Results:
      return Results();
    case Command::Help:
      return Help();
  }
  // Every command above returns its own text; this serves a value outside the enumerators.
  return ProgramHelp();
}

// The version is a macro defined outside this source, and the text ends its own line, as the other
// helps do.
std::string VersionText() { return std::string("bankpack ") + DRILLRUN_VERSION + "\n"; }

// Names the commands for usage messages, in the order of CommandNames, so an entry added to that
// table appears here without a change. The names are copied into strings because the table holds
// views. No line break is added, since callers put the list inside or at the end of a sentence.
std::string CommandList() {
  std::vector<std::string> names;
  for (const CommandName& entry : CommandNames) names.emplace_back(entry.name);
  return WordList(names);
}
