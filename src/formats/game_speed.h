// The speed screen, and the step delays the games take from GameSpeed.
#pragma once

void ChooseGameSpeed();

// A game's step delay in milliseconds: longest × (1 − GameSpeed)^power + 1,
// so a faster setting gives a shorter step and speed 1 gives 1 ms.
double GameSpeedDelay(double longest, int power);
