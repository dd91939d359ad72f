/*
 * Storage for the games' shared state; its numbers are zero until set.
 */
#include "formats/game_state.h"

double GameSpeed;
BomberValues Bomber;
SubmarineValues Submarine;
RaceValues Race;
