// The submarine: it dives down the right of the screen, and the answer on
// the row of the torpedo it fires is the student's choice. Its state is
// Submarine (formats/game_state.h).
#pragma once

// The three sprite texts; start-up calls it once.
void BuildSubmarineSprites();

void SubmarineGame();
// Dives until the correct answer is torpedoed or #, H or S is handled.
void SubmarineAttack();
void ShowReflexSpeed();
// Row 5, with the pattern of the current sea phase; advances the phase.
void DrawSeaLine();
