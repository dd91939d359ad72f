// The drill-format menu and the operations its letters name.
#pragma once

// The letter accepted by the last menu: one of S, C, M, A, B, R, U, H.
extern char FormatChoice;

void ShowFormatMenu();
// Runs the operation the letter names; any other letter does nothing.
void DispatchFormatChoice(char letter);
