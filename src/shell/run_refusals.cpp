/*
 * Words each refusal on standard error and hands back the exit code, which main returns at once,
 * so the drill never starts.
 */
#include "shell/run_refusals.h"

#include <cstdio>
#include <string>

#include "settings/access_code.h"
#include "shell/exit_codes.h"

int RefuseUntypeableAccessCode() {
  // The code is a secret: the message does not show it.
  std::fprintf(stderr, "drillrun: %s holds a character that cannot be typed\n", AccessCodeSetting);
  return ExitUnusableSetting;
}

int RefuseTerminal(const TerminalFault& fault) {
  // The type is quoted because it may be empty: with TERM unset the message reads: the terminal
  // "".
  const std::string terminal = "the terminal \"" + fault.type + "\"";
  switch (fault.kind) {
    case TerminalFault::Kind::NotATerminal:
      std::fprintf(stderr, "drillrun: needs a terminal for its keyboard and screen\n");
      break;
    case TerminalFault::Kind::UnknownType:
      std::fprintf(stderr, "drillrun: cannot use %s\n", terminal.c_str());
      break;
    case TerminalFault::Kind::CannotAddressCursor:
      std::fprintf(stderr, "drillrun: %s cannot move its cursor; it needs one that can\n", terminal.c_str());
      break;
    case TerminalFault::Kind::UnfitControl:
      std::fprintf(stderr, "drillrun: %s describes %s in a way the drill cannot use;\nit needs another terminal type\n",
                   terminal.c_str(), fault.control.c_str());
      break;
  }
  // Every kind ends with the same code, so only the message tells a script or a user which fault
  // it was.
  return ExitFailure;
}
