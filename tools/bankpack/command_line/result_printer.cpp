/*
 * Messages and the summary each get a line end here, while the output is written exactly as it
 * stands; an empty summary prints nothing.
 */
#include "bankpack/command_line/result_printer.h"

#include <cstdio>
#include <string>

#include "bankpack/command_line/exit_codes.h"

int PrintResult(const RunResult& result) {
  for (const std::string& message : result.messages) std::fprintf(stderr, "%s\n", message.c_str());
  std::fputs(result.output.c_str(), stdout);
  if (!result.summary.empty()) std::printf("bankpack: %s\n", result.summary.c_str());
  return ExitCodeOf(result.status);
}
