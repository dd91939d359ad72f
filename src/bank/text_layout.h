#pragma once

#include <cstddef>
#include <string>

// The hint shown after an answer is laid out from this column, after this
// many blanks; the packer reckons its screen fit from the same two.
constexpr int AfterAnswerHintColumn = 5;
constexpr std::size_t AfterAnswerHintBlanks = 6;

// Writes a decoded question or hint text at the cursor with its Z markup:
// Z ends a line, a digit after it indents the next by twice its value,
// ZZ and a final Z give a line holding one blank. Always ends the line.
void ShowLaidOutText(const std::string& text);
