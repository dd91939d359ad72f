/*
 * Turns the program's arguments into a CommandLine, and answers help, version and usage errors on
 * the spot. The caller has to look at the answered field first: once it is set, it holds the exit
 * code and the run should go no further. Otherwise the options that were given hold their values
 * and the rest stay empty, which OptionOrVariable uses to decide whether the environment is asked.
 */
#include "shell/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bank/bank_format.h"
#include "console/file_errors.h"
#include "shell/exit_codes.h"

namespace {

// The help text is cut in two inside a pair of brackets: this half ends with the opening one and
// UsageBottom starts with the closing one, with the file names put between them by UsageText. An
// edit to either end has to keep the pair whole.
constexpr const char* UsageTop =
    "usage: drillrun [--bank DIR] [--record FILE] [--student NAME]\n"
    "       drillrun -h | --help | -V | --version\n"
    "\n"
    "A self-adjusting drill in digital electronics, logic and computer design\n"
    "on an 80 x 25 terminal. After every answer the drill moves up or down one\n"
    "of four levels, so the questions match what the student knows.\n"
    "\n"
    "Options:\n"
    "  --bank DIR      read the bank's five data files from DIR alone, from\n"
    "                  whatever folder the drill is started in\n"
    "  --record FILE   keep a results record (for a teacher; nothing is written\n"
    "                  without it): append a CSV row for every answer, and one\n"
    "                  at the end of the run, to FILE (a class can share one);\n"
    "                  bankpack --results reads it back\n"
    "  --student NAME  the name the record's rows carry (default: the login name)\n"
    "  -h, --help      show this help and exit\n"
    "  -V, --version   show the version and exit\n"
    "  (a value may also be joined to its option: --bank=DIR, --record=FILE)\n"
    "\n"
    "Keys:\n"
    "  on the menu     M multiple choice; the games B bomber, A submarine,\n"
    "                  R race car; S the games' speed, C the screen colours,\n"
    "                  H hide a secret word; Ctrl-C leaves the menu\n"
    "  in a question   1, 2 or 3 answers (multiple choice); H the hint, S the\n"
    "                  score so far, Q ends the run with the final score,\n"
    "                  # back to the menu; after H or S the choices are\n"
    "                  numbered anew; on the multiple-choice screen Return\n"
    "                  or any other key shows the question again with its\n"
    "                  choices in a new order\n"
    "  in the games    any key drops the bomb or fires the torpedo; the arrow\n"
    "                  keys steer the race car into the answer's digit\n"
    "  Ctrl-C          ends the run at once, also on a terminal that is\n"
    "                  smaller than 80 x 25\n"
    "\n"
    "Data files (";

constexpr const char* UsageBottom =
    ") are read from\n"
    "  DIR alone, when --bank (or DRILLRUN_BANK) names it; otherwise from\n"
    "  1. the current directory, as soon as it holds any of the five (one\n"
    "     missing there then ends the run, naming it);\n"
    "  2. otherwise the installed bank: the program's own directory, then\n"
    "     ../share/drillrun beside it;\n"
    "  3. last, the data directory configured when it was built.\n"
    "\n"
    "Environment:\n"
    "  DRILLRUN_BANK         the bank's folder, when --bank is not given\n"
    "  DRILLRUN_RECORD       the results record, when --record is not given\n"
    "  DRILLRUN_STUDENT      the student's name, when --student is not given\n"
    "  DRILLRUN_ACCESS_CODE  the access code that guards the secret word hidden\n"
    "                        with U; a default is built in and is no secret, so\n"
    "                        set your own: DRILLRUN_ACCESS_CODE=heron drillrun\n"
    "  NO_COLOR              when set and not empty, every screen is drawn in\n"
    "                        the terminal's own colours\n"
    "\n"
    "Exit status:\n"
    "  0      the run ended (Q, the hardest level completed, a wrong access\n"
    "         code), or the help or the version shown\n"
    "  1      the terminal cannot show the drill (TERM=dumb), or an internal\n"
    "         error\n"
    "  2, 3, 4, 5, 100\n"
    "         a data file could not be read: not found, path not found, too\n"
    "         many open files, access denied, read fault\n"
    "  64     any other argument, one given twice, or --help or --version with\n"
    "         another\n"
    "  65     a data file breaks its format (the message names file and line),\n"
    "         or the results record is not a record of this version\n"
    "  73     the results record cannot be opened for appending\n"
    "  74     rows of the results record could not be written (the run went on)\n"
    "  75     a pack into the bank's folder did not finish; packing again\n"
    "         finishes it\n"
    "  78     DRILLRUN_ACCESS_CODE holds a character that cannot be typed\n"
    "  106    \"decodesq\" holds something that is not a whole number\n"
    "  129    the terminal went away (SIGHUP)\n"
    "  130    interrupted with Ctrl-C (SIGINT)\n"
    "  143    terminated (SIGTERM)\n"
    "  203    out of memory\n"
    "\n"
    "More in drillrun(6); bankpack(1) packs a question bank of your own.\n";

// The five file names come from the format, so the help names what is read.
std::string UsageText() {
  return std::string(UsageTop) + BankFilesInWords() + UsageBottom;
}

// Output that could not be written (a full disk, a closed pipe) is a failure.
int Written(int exitCode) {
  // Standard output is buffered, so a failed write may come to light only when the buffer is
  // flushed. Without this check the run could report success for text that never arrived.
  if (std::fflush(stdout) == 0) return exitCode;
  // errno is read straight after the failed flush, before another call can change it. The message
  // goes to standard error because standard output is the stream that failed.
  std::fprintf(stderr, "drillrun: cannot write to standard output: %s\n", FileErrorText(errno).c_str());
  return ExitFailure;
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  // With no arguments there is no argv[1] to look at, and every field stays empty.
  if (argc <= 1) return line;
  const std::string_view first = argv[1];
  const auto isHelp = [](std::string_view argument) { return argument == "--help" || argument == "-h"; };
  const auto isVersion = [](std::string_view argument) { return argument == "--version" || argument == "-V"; };
  // Help and version are answered only when they stand alone. Beside another argument they fall
  // through to the loop, where they match no option name and end as a usage error.
  if (argc == 2 && isHelp(first)) {
    std::fputs(UsageText().c_str(), stdout);
    line.answered = Written(ExitSuccess);
    return line;
  }
  if (argc == 2 && isVersion(first)) {
    std::printf("drillrun %s\n", DRILLRUN_VERSION);
    line.answered = Written(ExitSuccess);
    return line;
  }
  // Each pass handles one option. A value given as a separate argument is consumed at the end of
  // the pass by a second step of k, so the loop never sees it as an option.
  for (int k = 1; k < argc; ++k) {
    const std::string_view argument = argv[k];
    // --record=FILE as well as --record FILE, the GNU way.
    const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string_view::npos;
    const bool joined = equals != std::string_view::npos;
    // Without "=" the position is npos and the whole argument is the name. The split is at the
    // first "=", so --record=a=b.csv gives the name --record and the value a=b.csv.
    const std::string_view name = argument.substr(0, equals);
    // Points at the field the option fills, or at nothing for an unknown name. The same pointer
    // shows through has_value whether the option was given before, and takes the value at the end
    // of the pass.
    std::optional<std::string>* value = name == "--bank"      ? &line.bankFolder
                                        : name == "--record"  ? &line.recordPath
                                        : name == "--student" ? &line.student
                                                              : nullptr;
    // True only for a known option, not given before, that is the last argument and has no "=".
    // For "drillrun --bank", argc is 2 and k is 1, so k + 1 reaches argc. This test is what keeps
    // the ++k below inside argv.
    const bool needsValue = value != nullptr && !value->has_value() && !joined && k + 1 >= argc;
    // Unknown names, repeated options and missing values share one way out. In "--bank a --bank b"
    // the second --bank finds its field filled and is reported as unexpected.
    if (value == nullptr || value->has_value() || needsValue) {
      // After a lone option it is the second argument that is out of place.
      const bool lone = isHelp(argument) || isVersion(argument);
      // For "drillrun --help extra" this shows "extra". For "drillrun --bank d --help" nothing
      // follows --help, so --help itself is shown.
      const char* shown = argv[lone && k + 1 < argc ? k + 1 : k];
      std::fprintf(stderr, "drillrun: %s \"%s\"%s\n\n%s", needsValue ? "option" : "unexpected argument", shown,
                   needsValue ? " needs a value" : "", UsageText().c_str());
      // Options read before the faulty one keep their values in the result, so only the answered
      // field tells that the command line was refused.
      line.answered = ExitUsage;
      return line;
    }
    *value = joined ? std::string(argument.substr(equals + 1)) : std::string(argv[++k]);
  }
  return line;
}

std::string OptionOrVariable(const std::optional<std::string>& option, const char* variable) {
  // An option given with an empty value, as in --record=, still counts as given: it returns "" and
  // the variable is not consulted.
  if (option) return *option;
  const char* value = std::getenv(variable);
  // getenv gives a null pointer for an unset variable, and a std::string must not be built from
  // one.
  return value != nullptr ? value : "";
}
