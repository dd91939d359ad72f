// The command line: --help and --version (or -h and -V) are answered on
// standard output without taking the terminal; any other argument is a
// usage error.
#pragma once

#include <optional>

// The exit code when the arguments were answered here; nothing when there
// are none and the drill runs.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv);
