// The one printer of what a mode did: its messages on standard error, then
// its output and its summary on standard output.
#pragma once

#include "bankpack/model/run_result.h"

// Returns the exit code for the result's status.
int PrintResult(const RunResult& result);
