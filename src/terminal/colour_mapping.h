// How a DOS attribute shows on a terminal: which of its colours, and the
// bold and blink modes, given what the terminal can do with colours. No
// terminal access here, so every case can be checked from a table.
#pragma once

#include "console/screen.h"
#include "terminal/frame_builder.h"

// What the terminal offers, and whether its colours are wanted at all.
struct ColourAbilities {
  int colours = 0;              // how many it shows: 0 for none, and under NO_COLOR
  bool defaultColours = false;  // it can show its own default colours
  bool ownColoursOnly = false;  // NO_COLOR: every cell in the terminal's own colours
};

// Terminal colours are ANSI's numbers, or -1 for the terminal's own
// default; a colour the terminal cannot show is -1 too.
TerminalLook TerminalLookOf(const Attribute& attribute, const ColourAbilities& abilities);
