// The title, release and start-instruction screens, and the line writers
// they share with the judge.
#pragma once

#include <string>

// One blank, the text, a line end; the text also feeds the integrity check.
void WriteTextLine(const std::string& text);
// Three blanks, then WriteTextLine: the text starts after four blanks.
void WriteBannerLine(const std::string& text);

void ShowTitleScreen();
void ShowReleaseScreen();
void ShowStartInstructions();
