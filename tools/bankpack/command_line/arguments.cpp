/*
 * Turns argv into an ArgumentsRead that holds one of three things: an invocation to run, a text to
 * show or a usage problem. ReadArguments looks for a command in the first argument, then
 * ReadOptions gathers options and positional arguments into a Given without judging how they
 * combine. CommandForm or OlderForm checks the combination afterwards and builds the invocation,
 * so both forms share the same reading, source resolving and export steps. Functions that can fail
 * return an optional text, where empty means success, and the first problem found ends the
 * reading.
 */
#include "bankpack/command_line/arguments.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <system_error>

#include "bankpack/command_line/commands.h"
#include "bankpack/command_line/help_texts.h"
#include "bankpack/sources/text_encoding.h"

namespace {

enum class Option { Out, Export, Unpack, Check, Report, Results, Csv, TwoWrong, Encoding, Help, Version };

// An empty shortName means there is none. It cannot match by accident, since IsOption lets through
// only arguments of two characters or more and the name looked up is therefore never empty.
struct OptionName {
  std::string_view longName;
  std::string_view shortName;
  Option option;
  bool takesValue;
};

constexpr OptionName OptionNames[] = {
    {"--out", "", Option::Out, true},          {"--export", "", Option::Export, true},
    {"--unpack", "", Option::Unpack, true},    {"--check", "", Option::Check, false},
    {"--report", "", Option::Report, false},   {"--results", "", Option::Results, false},
    {"--csv", "", Option::Csv, false},         {"--two-wrong", "", Option::TwoWrong, true},
    {"--encoding", "", Option::Encoding, true}, {"--help", "-h", Option::Help, false},
    {"--version", "-V", Option::Version, false},
};

// The older form, options alone, has no command.
using CommandOrOlder = std::optional<Command>;

// The options a command takes; the older form takes them all.
bool Takes(CommandOrOlder command, Option option) {
  // Combinations that make no sense in the older form are refused later, by OlderFormProblem, when
  // all options are known.
  if (!command) return true;
  const auto among = [option](std::initializer_list<Option> options) {
    return std::ranges::find(options, option) != options.end();
  };
  // --check, --export, --unpack, --results and --version are in none of these lists, so after a
  // command they are unknown options: "bankpack pack --version" is refused, "bankpack --version"
  // is not. A new option has to be added here as well as in OptionNames, or only the older form
  // takes it.
  switch (*command) {
    case Command::Pack:
      return among({Option::Out, Option::Report, Option::TwoWrong, Option::Encoding, Option::Help});
    case Command::Check:
      return among({Option::Report, Option::TwoWrong, Option::Encoding, Option::Help});
    case Command::Report:
      return among({Option::TwoWrong, Option::Encoding, Option::Help});
    case Command::Unpack:
      return among({Option::Out, Option::Help});
    case Command::Export:
      return among({Option::Out, Option::TwoWrong, Option::Encoding, Option::Help});
    case Command::Results:
      return among({Option::Csv, Option::Help});
    case Command::Help:
      return among({Option::Help});
  }
  return false;
}

// What --out names, as its help does.
const char* OutHolds(CommandOrOlder command) {
  // An empty optional equals no command, so the older form falls through to "a directory".
  if (command == Command::Unpack) return "a folder";
  if (command == Command::Export) return "a file";
  return "a directory";
}

// What the options said, before the mode is told from them.
struct Given {
  // Optional rather than plain strings, so that an option given with an empty value ("--out=")
  // still counts as given, both for the duplicate test and for the checks on combinations.
  std::optional<std::string> out;
  std::optional<std::string> exportFormat;
  std::optional<std::string> unpackDirectory;
  bool check = false;
  bool report = false;
  bool results = false;
  bool csv = false;
  bool help = false;
  bool version = false;
  SourceOptions sourceOptions;
  std::vector<std::string> positional;
};

// --two-wrong first: the one way to take a question of more wrong answers.
std::optional<std::string> TakeTwoWrong(const char* value, SourceOptions& options) {
  // The value is null when the option is the last argument. Giving the option twice does no harm,
  // as it sets the same flag again.
  if (value == nullptr || std::string_view(value) != "first") return "--two-wrong takes \"first\": --two-wrong first";
  options.firstTwoWrong = true;
  return std::nullopt;
}

// --encoding NAME: the CSV files' encoding, as iconv names it.
std::optional<std::string> TakeEncoding(const char* value, SourceOptions& options) {
  if (value == nullptr) return std::string("--encoding needs the name of an encoding, such as WINDOWS-1252");
  // The encoding is a plain string, so here, unlike in TakeOnce, "not empty" is what tells that it
  // was given before.
  if (!options.encoding.empty()) return std::string("--encoding is given twice");
  if (!EncodingKnown(value)) {
    return "--encoding: iconv knows no encoding \"" + std::string(value) + "\" (iconv --list names those it knows)";
  }
  options.encoding = value;
  return std::nullopt;
}

// Fills the slot of an option that may be given once. The duplicate is tested before the missing
// value, and `what` ends the sentence of the second message, as in "--out needs a file".
std::optional<std::string> TakeOnce(std::optional<std::string>& slot, std::string_view name, const char* value,
                                    const std::string& what) {
  if (slot) return std::string(name) + " is given twice";
  if (value == nullptr) return std::string(name) + " needs " + what;
  slot = value;
  return std::nullopt;
}

std::optional<std::string> TakeOption(const OptionName& name, const char* value, CommandOrOlder command,
                                      Given& given) {
  switch (name.option) {
    case Option::Out:
      return TakeOnce(given.out, name.longName, value, OutHolds(command));
    case Option::Export:
      if (auto problem = TakeOnce(given.exportFormat, name.longName, value, "a format: gift, xml or csv")) {
        return problem;
      }
      // Refusing an unknown format here is what lets OlderForm dereference ExportFormatNamed's
      // result later without a test.
      if (!ExportFormatNamed(*given.exportFormat)) return std::string("--export takes gift, xml or csv");
      return std::nullopt;
    case Option::Unpack:
      return TakeOnce(given.unpackDirectory, name.longName, value, "the directory of a packed bank");
    case Option::TwoWrong:
      return TakeTwoWrong(value, given.sourceOptions);
    case Option::Encoding:
      return TakeEncoding(value, given.sourceOptions);
    case Option::Check:
      given.check = true;
      break;
    case Option::Report:
      given.report = true;
      break;
    case Option::Results:
      given.results = true;
      break;
    case Option::Csv:
      given.csv = true;
      break;
    case Option::Help:
      given.help = true;
      break;
    case Option::Version:
      given.version = true;
      break;
  }
  return std::nullopt;
}

// A lone "-" is a positional argument. "--" counts as an option and, being in no table, is refused
// as unknown; it does not end the options.
bool IsOption(std::string_view argument) { return argument.starts_with("-") && argument.size() > 1; }

// Reads the arguments from `first` on, up to a help or version option,
// which answers at once.
std::optional<std::string> ReadOptions(int first, int argc, const char* const* argv, CommandOrOlder command,
                                       Given& given) {
  // Since reading stops at a help or version option, faults after it go unreported: "pack --help
  // --bogus" shows the help, while "pack --bogus --help" reports the unknown option.
  for (int i = first; i < argc && !given.help && !given.version; ++i) {
    const std::string_view argument = argv[i];
    if (!IsOption(argument)) {
      given.positional.emplace_back(argument);
      continue;
    }
    // --name=value, with the value joined: the GNU way.
    const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string_view::npos;
    // For "--out=DIR" the "=" is at 5, so the name is "--out" and the value starts at 6. Without
    // "=", npos makes substr take the whole argument. Short options are not split, so "-h=x" is
    // looked up whole and found unknown.
    const std::string_view name = argument.substr(0, equals);
    const auto known = std::ranges::find_if(OptionNames, [&](const OptionName& option) {
      return option.longName == name || option.shortName == name;
    });
    // An option that exists but does not belong to the command gets the same answer as one that
    // does not exist.
    if (known == std::end(OptionNames) || !Takes(command, known->option)) {
      return "unknown option " + std::string(equals == std::string_view::npos ? argument : name);
    }
    // Stays null for a flag, and for an option that needs a value when no argument follows; the
    // Take functions turn the latter into a message.
    const char* value = nullptr;
    if (equals != std::string_view::npos) {
      if (!known->takesValue) return std::string(name) + " takes no value";
      // Points into argv itself, so the value ends with the argument. Only the first "=" divides:
      // "--out=a=b" gives "a=b".
      value = argv[i] + equals + 1;
    } else if (known->takesValue && i + 1 < argc) {
      // The next argument is taken whatever it looks like, so "--out --report" names a folder
      // "--report". Advancing i keeps it from being read again as an argument of its own.
      value = argv[++i];
    }
    if (auto problem = TakeOption(*known, value, command, given)) return problem;
  }
  return std::nullopt;
}

// The command's name goes along so that the caller can point to that command's help; in the older
// form it stays empty.
ArgumentsRead Problem(std::string problem, CommandOrOlder command) {
  ArgumentsRead read;
  read.problem = std::move(problem);
  if (command) read.command = NameOf(*command);
  return read;
}

// The invocation of the mode with what the options gave.
Invocation Of(Mode mode, const Given& given) {
  Invocation invocation;
  invocation.mode = mode;
  invocation.out = given.out;
  invocation.report = given.report;
  invocation.csv = given.csv;
  // Filled in every mode, though it means records only for results. The sources, the bank and the
  // export format are left for the callers to set.
  invocation.records = given.positional;
  return invocation;
}

Invocation Unpacking(const std::string& bank, const Given& given) {
  Invocation invocation = Of(Mode::Unpack, given);
  invocation.bank = bank;
  return invocation;
}

ArgumentsRead Run(Invocation invocation) {
  ArgumentsRead read;
  read.invocation = std::move(invocation);
  return read;
}

ArgumentsRead Shown(std::string text) {
  ArgumentsRead read;
  read.shown = std::move(text);
  return read;
}

// The sources' places as their names and folders give them, or the usage problem.
// A check takes the files as they are; packing and exporting need a whole bank.
ArgumentsRead WithSources(Invocation invocation, const Given& given, CommandOrOlder command) {
  SourceOptions options = given.sourceOptions;
  // Changed on a copy, and before the sources are resolved, because ResolveLevelSources is told by
  // `levels` which levels are wanted. The report command passes here too, as its mode is Check.
  if (invocation.mode == Mode::Check) options.levels = LevelsWanted::AsGiven;
  LevelSources sources = ResolveLevelSources(given.positional, options.levels);
  if (sources.usageError) return Problem(*sources.usageError, command);
  invocation.sources = {std::move(sources.sources), options};
  return Run(std::move(invocation));
}

// A packed bank's folder is exported as it is, sources as packing reads them.
ArgumentsRead Exporting(ExportFormat format, const std::string& file, const Given& given, CommandOrOlder command) {
  Invocation invocation = Of(Mode::ExportSources, given);
  invocation.out = file;
  invocation.format = format;
  // Only a single argument can be a packed bank. Anything else, a folder of sources included, goes
  // the way of packing, with the same usage problems.
  if (given.positional.size() == 1 && IsPackedBankFolder(given.positional.front())) {
    invocation.mode = Mode::ExportPackedBank;
    invocation.bank = given.positional.front();
    return Run(std::move(invocation));
  }
  return WithSources(std::move(invocation), given, command);
}

std::optional<std::string> ResultsProblem(const std::vector<std::string>& arguments, std::string_view name) {
  if (arguments.empty()) return std::string(name) + " needs a record";
  std::error_code error;
  // A lone folder would leave no record to read; with two or more arguments a folder is let
  // through. The error_code form does not throw: a path that cannot be examined counts as no
  // folder and passes.
  if (arguments.size() == 1 && std::filesystem::is_directory(arguments.front(), error)) {
    return std::string(name) + " needs a record before the folder " + arguments.front();
  }
  return std::nullopt;
}

// The older form: which of its options are given says the mode. A first
// argument that is no option and names no file was meant as a command.
std::optional<std::string> OlderFormProblem(const Given& given, const char* firstArgument) {
  // The order of the tests sets the precedence: results, export, unpack, then check or pack.
  // OlderForm tests in the same order and relies on what is established here, such as --out being
  // present for an export.
  if (given.csv && !given.results) return "--csv goes with --results";
  if (given.results) {
    if (given.check || given.report || given.out || given.unpackDirectory || given.exportFormat) {
      return "--results goes with --csv alone";
    }
    return ResultsProblem(given.positional, "--results");
  }
  if (given.exportFormat) {
    if (given.check || given.report || given.unpackDirectory) return "--export goes with --out FILE and the sources";
    if (!given.out) return "--export needs --out FILE, the file to write";
    if (given.positional.empty()) return "--export needs the sources, or the folder of a packed bank";
    return std::nullopt;
  }
  if (given.unpackDirectory) {
    if (given.check || given.report || given.sourceOptions.firstTwoWrong || !given.sourceOptions.encoding.empty()) {
      return "--unpack goes with --out alone";
    }
    if (!given.out) return "--unpack needs --out FOLDER for the sources";
    if (!given.positional.empty()) return "--unpack takes no source files";
    return std::nullopt;
  }
  if (given.check && given.out) return "--check writes nothing; leave out --out";
  // Neither --check nor --out leaves no mode to choose. "bankpack chek tri.txt", with no file
  // named chek, is then answered with the list of commands instead of a demand for --out.
  if (!given.check && !given.out) {
    std::error_code error;
    if (firstArgument != nullptr && !IsOption(firstArgument) && !std::filesystem::exists(firstArgument, error)) {
      return "unknown command \"" + std::string(firstArgument) + "\"; the commands are " + CommandList();
    }
    return "no output directory (--out DIR), and no --check";
  }
  return std::nullopt;
}

// The dereferences below hold only because OlderFormProblem came first: with --export it has made
// sure of --out, and TakeOption of the format.
ArgumentsRead OlderForm(const Given& given, const char* firstArgument) {
  if (auto problem = OlderFormProblem(given, firstArgument)) return Problem(*problem, std::nullopt);
  if (given.results) return Run(Of(Mode::Results, given));
  if (given.exportFormat) return Exporting(*ExportFormatNamed(*given.exportFormat), *given.out, given, std::nullopt);
  if (given.unpackDirectory) return Run(Unpacking(*given.unpackDirectory, given));
  return WithSources(Of(given.check ? Mode::Check : Mode::Pack, given), given, std::nullopt);
}

ArgumentsRead HelpCommand(const Given& given) {
  if (given.positional.empty()) return Shown(ProgramHelp());
  const std::optional<Command> named = CommandNamed(given.positional.front());
  // More than one argument is refused even when the first names a command; "help help" is
  // accepted.
  if (!named || given.positional.size() > 1) {
    return Problem("help takes one command, one of " + CommandList(), Command::Help);
  }
  return Shown(CommandHelp(*named));
}

ArgumentsRead CommandForm(Command command, const Given& given) {
  const std::vector<std::string>& arguments = given.positional;
  switch (command) {
    case Command::Pack:
      if (!given.out) return Problem("pack needs --out DIR, the folder to write the bank into", command);
      return WithSources(Of(Mode::Pack, given), given, command);
    case Command::Check:
    case Command::Report: {
      Invocation invocation = Of(Mode::Check, given);
      // The report command is check with the report switched on, and it accepts no --report of its
      // own.
      invocation.report = given.report || command == Command::Report;
      return WithSources(std::move(invocation), given, command);
    }
    case Command::Unpack:
      if (arguments.size() != 1) {
        return Problem("unpack takes one folder, the packed bank's; " + std::to_string(arguments.size()) + " given",
                       command);
      }
      if (!given.out) return Problem("unpack needs --out FOLDER, the folder to write the sources into", command);
      return Run(Unpacking(arguments.front(), given));
    case Command::Export: {
      if (arguments.empty()) return Problem("export needs a format: gift, xml or csv", command);
      const std::optional<ExportFormat> format = ExportFormatNamed(arguments.front());
      if (!format) return Problem("export takes gift, xml or csv, not \"" + arguments.front() + "\"", command);
      if (!given.out) return Problem("export needs --out FILE, the file to write", command);
      if (arguments.size() == 1) return Problem("export needs the sources, or the folder of a packed bank", command);
      // The format was the first positional argument and must go before the rest are read as
      // sources. For "export gift bank" the list {gift, bank} becomes {bank}, which Exporting can
      // then recognise as one folder. A copy is changed, so `arguments`, a reference into `given`,
      // stays as it was.
      Given sources = given;
      sources.positional.erase(sources.positional.begin());
      return Exporting(*format, *given.out, sources, command);
    }
    case Command::Results:
      if (auto problem = ResultsProblem(arguments, "results")) return Problem(*problem, command);
      return Run(Of(Mode::Results, given));
    case Command::Help:
      return HelpCommand(given);
  }
  // Reached only by a value outside the enumerators, as every case above returns.
  return Problem("unknown command", std::nullopt);
}

}  // namespace

ArgumentsRead ReadArguments(int argc, const char* const* argv) {
  // Only the first argument can name a command. In "bankpack --report check" the word "check" is a
  // positional argument of the older form.
  const std::optional<Command> command = argc > 1 ? CommandNamed(argv[1]) : std::nullopt;
  Given given;
  if (auto problem = ReadOptions(command ? 2 : 1, argc, argv, command, given)) return Problem(*problem, command);
  // Answered before the form is checked, so "pack --help" works without the --out that pack
  // otherwise demands.
  if (given.help) return Shown(command ? CommandHelp(*command) : ProgramHelp());
  if (given.version) return Shown(VersionText());
  return command ? CommandForm(*command, given) : OlderForm(given, argc > 1 ? argv[1] : nullptr);
}
