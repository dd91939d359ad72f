// Curses on the program's terminal, started in the modes the drill needs,
// or the run refused with a message where the terminal cannot serve.
#pragma once

#include <string>

#include "terminal/colour_mapping.h"

// Ends the run unless both the keyboard and the screen are a terminal.
void RequireTerminal();
// Takes the locale's character type; its character set as nl_langinfo
// names it ("UTF-8", "ISO-8859-1", "ANSI_X3.4-1968" in the C locale).
std::string UseLocaleCharacters();
// Curses on stdout and stdin, reading keys as the drill needs them; ends
// the run where the terminal is unknown or cannot address its cursor.
struct screen* StartCurses();
// The colours curses has started, none where NO_COLOR asks for none.
ColourAbilities StartColours();
