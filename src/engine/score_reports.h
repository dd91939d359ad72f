// The running score on request and the end of the run.
#pragma once

#include <string>

// overallScore as a whole percentage, halves away from zero.
long long ScorePercentage();
void ShowCurrentScore();
[[noreturn]] void FinishRun();
