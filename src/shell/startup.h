// Start-up: every shared value gets its start value, the data files load
// and the three introductory screens are shown; then the main loop runs.
#pragma once

// The start values of the settings, secret words and sprites (the first
// steps of start-up). Tests call it to begin from a fresh run.
void SetStartValues();
// Counters, level and recent weights back to the start of a run.
void ResetDrillCounters();
// The integrity check afresh, with every table of texts that WriteTextLine
// may write handed to it; tests call it too.
void StartIntegrityCheck();
// The whole start-up sequence up to and including its last pause prompt.
void StartUp();
// The menu and the chosen format, again and again; the run ends inside what it calls.
[[noreturn]] void RunMainLoop();
// Start-up, then the menu loop for ever; the run ends inside what it calls.
[[noreturn]] void RunDrill();
