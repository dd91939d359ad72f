// The terminal platform's sleep until a key may have come or a deadline has passed. The deadline
// is on the monotonic clock and the sleep is to the nanosecond, so a wait
// never ends early, and it sleeps in the kernel rather than spinning.
#pragma once

#include <chrono>

using WaitClock = std::chrono::steady_clock;

// Sleeps until the descriptor has something to read (or has hung up), a
// signal arrives, or the deadline has passed. True when woken by input or
// a signal, for the caller to look; false only once the deadline has passed.
bool AwaitInput(int descriptor, WaitClock::time_point deadline);

// Whether the descriptor has something to read (or has hung up), without waiting.
bool InputReady(int descriptor);
