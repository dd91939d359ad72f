// The race car: track characters rise towards the car, and the digit it
// drives into is the answer. Its state is Race (formats/game_state.h).
#pragma once

void RaceCarGame();
