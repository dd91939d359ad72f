#include "engine/drill_state.h"

#include "console/console.h"

DrillStateValues DrillState;
// Shown in the stored order until the first shuffle.
std::array<int, 4> AnswerOrder{0, 1, 2, 3};

int CorrectDigit() {
  int position = 1;
  while (position < 3 && AnswerOrder[static_cast<std::size_t>(position)] != 1) ++position;
  return position;
}

void DrawLevelThreshold() {
  double sum = 0;
  for (int i = 0; i < 12; ++i) sum += RandomReal();
  // Twelve uniform draws less 6 approximate a standard normal value.
  DrillState.levelThreshold = 0.83 + 0.05 * (sum - 6);
}
