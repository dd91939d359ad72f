// The terminal's size, and the request to enlarge a window too small for
// the 80 x 25 screen.
#pragma once

#include <string>
#include <vector>

#include "terminal/frame_builder.h"

// As curses last saw it.
TerminalSize TerminalSizeNow();
bool HoldsScreen(TerminalSize size);
// The request for a terminal of this size, each sentence broken between
// words into lines that leave its last column free (where some terminals
// wrap or scroll), and no more lines than it has rows.
std::vector<std::string> EnlargeRequestLines(TerminalSize size);
// The bytes that draw those lines centred, on a screen just cleared, in
// plain modes; `cursorAddress` is terminfo's cup.
std::string EnlargeRequest(TerminalSize size, const std::string& cursorAddress);
