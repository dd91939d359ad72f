#pragma once

#include <string>

// Writes a decoded question or hint text at the cursor with its Z markup:
// Z ends a line, a digit after it indents the next by twice its value,
// ZZ and a final Z give a line holding one blank. Always ends the line.
void ShowLaidOutText(const std::string& text);
