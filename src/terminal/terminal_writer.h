// The program's one writer to the terminal: the frames with their bells,
// the enlarge request, the last screen and the restore sequence all go out
// through here; only curses' own output does not: its set-up and leaving,
// and the clear it makes of its own screen after a resize or a stop.
#pragma once

#include <cstddef>
#include <string>

// All of the bytes, or as many as the terminal takes before it goes; only
// write(), so the signal handlers may call it too.
void WriteToTerminal(const char* bytes, std::size_t length);
void WriteToTerminal(const std::string& bytes);
