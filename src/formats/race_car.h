#pragma once

#include <cstdint>

// The race being run. Kept outside RaceCarGame so its progress can be
// watched between steps; every race starts it afresh.
struct RaceValues {
  int carColumn = 40;              // column of the car on row 5
  int previousColumn = 40;         // car column before this step's move
  std::uint8_t steeringKey = 0;    // steers while it stays 'K' or 'M'
  double obstacleRate = 1.0 / 60;  // how likely extra track characters are in a step
  double stepDelay = 1;            // pause after each step, ms; its integer part is waited
  bool crashed = false;
};

extern RaceValues Race;

void RaceCarGame();
