#pragma once

#include <string>

// The plane: nose first, then body, wings and a trailing blank that erases
// its tail as it moves one column left. Built when the format is entered.
extern std::string BomberSprite;

void BomberGame();
void DrawBomberTerrain();
// The hit animation, shared by all three games.
void ShowHitExplosion(int column, int row);
