// The signals that would leave the terminal unusable: a fatal one gives
// the terminal back and ends the run as it would have ended anyway, Ctrl-Z
// gives it back and stops. Giving it back is a restore sequence worked out
// beforehand and the saved modes, written with async-signal-safe calls only.
#pragma once

#include <string>

// Saves the terminal's modes and installs the handlers: before curses
// starts, so curses leaves these signals to us.
void TakeOverTerminalSignals();
// The bytes the handlers write to give the terminal back, worked out
// once its description is known; kept up to a fixed length, as a handler
// cannot allocate.
void KeepRestoreSequence(const std::string& bytes);
// The default actions again, for a program about to give the terminal back itself.
void RemoveTerminalSignalHandlers();
// True once after each stop by Ctrl-Z, when the program has gone on: the
// terminal was given back behind curses' back.
bool TakeResume();
