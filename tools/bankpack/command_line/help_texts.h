// What bankpack --help, bankpack help COMMAND (or COMMAND --help) and
// bankpack --version show. In each help an option's entry is a line of
// its "Options:" block indented by two blanks; the manual page lists the
// same options, as tests/manual/options_agree.sh checks.
#pragma once

#include <string>

#include "bankpack/command_line/commands.h"

std::string ProgramHelp();
std::string CommandHelp(Command command);
std::string VersionText();
// "pack, check, report, unpack, export, results and help"
std::string CommandList();
