// The program's one writer to the terminal: the frames with their bells,
// the last screen and the restore sequence all go out through here; only
// what curses draws itself (its set-up, the enlarge request) does not.
#pragma once

#include <cstddef>
#include <string>

// All of the bytes, or as many as the terminal takes before it goes; only
// write(), so the signal handlers may call it too.
void WriteToTerminal(const char* bytes, std::size_t length);
void WriteToTerminal(const std::string& bytes);
