// The hit animation of the three games.
#pragma once

// "GOOD" at the cell, a burst of glyphs and "BLAM!" around it, then "GOOD"
// scattered over the whole screen.
void ShowHitExplosion(int column, int row);
