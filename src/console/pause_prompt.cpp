#include "console/pause_prompt.h"

#include "console/console.h"
#include "console/waiting_keys.h"

void PausePrompt() {
  WriteText("Please press any key to continue:");
  ReadKey();
  // The second code of an extended key goes with the first.
  DropWaitingKey();
  ClearScreen();
}
