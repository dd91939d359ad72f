// The design projects shown when every hardest question has been answered
// right, four screens of them.
#pragma once

// Each screen on a cleared screen, its lines through WriteTextLine, then a pause prompt.
void ShowDesignSuggestions();
// Hands the four screens' texts to the integrity check (start-up).
void RegisterDesignSuggestionTexts();
