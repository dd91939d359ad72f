// The bankpack command run as a separate process, its output captured.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "temp_directory.h"

struct CommandResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Its output goes to out.txt and err.txt in `scratch`; `limits` go before
// the command, in the same shell.
inline CommandResult RunBankpack(const std::string& arguments, const TempDirectory& scratch,
                                 const std::string& limits = "") {
  const std::string command = limits + std::string(BANKPACK_PATH) + " " + arguments + " >" +
                              (scratch / "out.txt").string() + " 2>" + (scratch / "err.txt").string();
  const int status = std::system(command.c_str());
  CommandResult result;
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.out = ReadFile(scratch / "out.txt");
  result.err = ReadFile(scratch / "err.txt");
  return result;
}
