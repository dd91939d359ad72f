// The runs refused before the drill starts, told on standard error in the
// shell's words, each with the exit code the run then ends with.
#pragma once

#include "terminal/curses_setup.h"

// DRILLRUN_ACCESS_CODE holds a character that could never be typed: the
// run is refused before the terminal is taken, rather than refusing the
// right code at the prompt.
int RefuseUntypeableAccessCode();

// The terminal cannot serve the drill (it has been given back already).
int RefuseTerminal(const TerminalFault& fault);
