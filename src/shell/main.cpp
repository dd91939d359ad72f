// drillrun: a self-adjusting drill in digital electronics, logic and
// computer design, on an 80 x 25 text screen.
#include <cstdio>

#include "console/console.h"
#include "console/terminal_backend.h"
#include "shell/startup.h"

int main() {
  ProgramEnd end{0, {}};
  {
    TerminalPlatform terminal;
    InstallPlatform(terminal);
    try {
      RunDrill();
    } catch (const ProgramEnd& programEnd) {
      end = programEnd;
    }
  }  // the terminal is given back here, before any message is printed
  if (!end.message.empty()) std::fprintf(stderr, "%s\n", end.message.c_str());
  return end.exitCode;
}
