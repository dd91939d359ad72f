// What the terminal's description says it can do, read through terminfo
// once curses has loaded it.
#pragma once

#include <string>

#include "console/frame_builder.h"

// The frames place the cursor by address.
bool CanAddressCursor();

// The control strings the frames are made of, without padding; with
// `colours` false the colour controls are left out.
TerminalControls ReadTerminalControls(bool colours);

// The bytes that give the terminal back its normal state: attributes,
// colours, keypad, cursor and the normal screen, with padding as tputs
// works it out.
std::string RestoreSequence();
