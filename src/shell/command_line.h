// The command line: --help and --version (or -h and -V) are answered on
// standard output without taking the terminal; --bank names the bank's
// folder, --record and --student set up the results record, their values
// following them or joined with "=" (--record=FILE); any other argument is
// a usage error.
#pragma once

#include <optional>
#include <string>

struct CommandLine {
  std::optional<int> answered;            // the exit code when the arguments were answered here
  std::optional<std::string> bankFolder;  // --bank DIR
  std::optional<std::string> recordPath;  // --record FILE
  std::optional<std::string> student;     // --student NAME
};

CommandLine ReadCommandLine(int argc, const char* const* argv);

// What an option gives, else the environment variable, else "" (a variable
// set empty counts as not set).
std::string OptionOrVariable(const std::optional<std::string>& option, const char* variable);
