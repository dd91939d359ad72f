#pragma once

// 0 slowest .. 1 fastest; 0.5 at start-up.
extern double GameSpeed;

void ChooseGameSpeed();
