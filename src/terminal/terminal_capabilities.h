// What the terminal's description says it can do, read through terminfo
// once curses has loaded it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "terminal/frame_builder.h"

// A control string of the description by its terminfo name, without
// padding; empty where the terminal lacks it.
std::string ControlNamed(const char* name);

// The frames place the cursor by address.
bool CanAddressCursor();

// Whether a control with parameters asks for no more than `count` numbers:
// it names no parameter beyond them and takes none as a string (%s, %l),
// which the numbers the frames hand over would be read as.
bool TakesNumbersOnly(std::string_view control, int count);
// The name of the first control the frames format with numbers whose
// description asks for something else; nothing when every one fits.
std::optional<std::string> UnfitNumberedControl();

// The control strings the frames are made of, without padding; with
// `colours` false the colour controls are left out.
TerminalControls ReadTerminalControls(bool colours);

// The description's acsc, pairs of a VT100 alternate character and what
// this terminal is sent for it; "" where it cannot switch to them.
std::string AlternateCharacterPairs();

// The bytes that give the terminal back its normal state: attributes,
// the normal characters, colours, keypad, cursor and the normal screen,
// with padding as tputs works it out.
std::string RestoreSequence();
