// The drill-format menu and the operations its letters name.
#pragma once

// Shows the menu until a letter of it is typed, and returns that letter
// upper-cased: one it shows, or U, which it does not.
char ShowFormatMenu();
// Runs the operation the letter names; any other letter does nothing.
void DispatchFormatChoice(char letter);
