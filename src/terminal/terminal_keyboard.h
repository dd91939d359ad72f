// Reading the keyboard through curses, which turns the terminal's escape
// sequences into keys and reports a change of the window's size as one.
#pragma once

#include <optional>

#include "terminal/key_decoding.h"

// One key, or none once the timeout has passed. A keyboard that has gone
// ends the run the way a hang-up does, instead of spinning on reads that
// fail at once.
std::optional<TerminalKey> ReadKeyboard(int timeoutMilliseconds);

// The window changed its size.
bool IsResize(const TerminalKey& key);
