#pragma once

// Writes "Please press any key to continue:" at the cursor, waits for a
// key (an extended key is taken whole) and clears the screen.
void PausePrompt();
