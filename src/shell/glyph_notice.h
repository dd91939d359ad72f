// Before the first question, the student is told of the characters of the
// loaded bank that this terminal cannot show as themselves: each by name,
// with what shows in its place, and that a UTF-8 locale shows them all.
#pragma once

// Shown, and paused on, only where a character of the bank's questions,
// answers or hints shows as another.
void TellOfGlyphsShownAsOthers();
