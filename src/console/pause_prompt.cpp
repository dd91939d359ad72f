#include "console/pause_prompt.h"

#include "console/console.h"

void PausePrompt() {
  WriteText("Please press any key to continue:");
  ReadKey();
  // The second code of an extended key goes with the first.
  if (KeyWaiting()) ReadKey();
  ClearScreen();
}
