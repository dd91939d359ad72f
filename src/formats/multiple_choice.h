#pragma once

void MultipleChoiceDrill();
// The hint of the current question, for the H key of every format.
void ShowHintScreen();
