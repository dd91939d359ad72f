// The title and start-instruction screens that open the run (the release
// screen between them is the engine's, which shows it again at the end).
#pragma once

void ShowTitleScreen();
void ShowStartInstructions();
// Hands the two screens' texts to the integrity check (start-up).
void RegisterTitleScreenTexts();
