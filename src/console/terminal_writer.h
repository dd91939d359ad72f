// The one writer to the terminal: every byte the program sends, the frames
// and the restore sequence alike, goes out through here.
#pragma once

#include <cstddef>
#include <string>

// All of the bytes, or as many as the terminal takes before it goes; only
// write(), so the signal handlers may call it too.
void WriteToTerminal(const char* bytes, std::size_t length);
void WriteToTerminal(const std::string& bytes);
