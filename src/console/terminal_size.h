// The terminal's size, and the request to enlarge a window too small for
// the 80 x 25 screen.
#pragma once

#include "console/frame_builder.h"

// As curses last saw it.
TerminalSize TerminalSizeNow();
bool HoldsScreen(TerminalSize size);
// The request, centred in a terminal of this size, drawn and sent by curses.
void ShowEnlargeRequest(TerminalSize size);
