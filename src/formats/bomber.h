// The bomber: a plane flies along row 6 over a landscape with the digits 1,
// 2, 3 on its surface, and the digit a bomb lands on is the answer. Its
// state is Bomber (formats/game_state.h).
#pragma once

void BomberGame();
// Draws the landscape of the current question and places its digits.
void DrawBomberTerrain();
