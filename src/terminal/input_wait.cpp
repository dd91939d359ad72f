#include "terminal/input_wait.h"

#include <poll.h>

#include <ctime>

bool AwaitInput(int descriptor, WaitClock::time_point deadline) {
  for (;;) {
    const auto left = deadline - WaitClock::now();
    if (left <= WaitClock::duration::zero()) return false;
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    const timespec timeout{static_cast<std::time_t>(nanoseconds / 1'000'000'000),
                           static_cast<long>(nanoseconds % 1'000'000'000)};
    pollfd input{descriptor, POLLIN, 0};
    const int ready = ppoll(&input, 1, &timeout, nullptr);
    // Input, or a signal (a resize, a resume from Ctrl-Z), or a failure that
    // the caller's read will show: in every case the caller has to look.
    if (ready != 0) return true;
    // Timed out: the loop checks the clock again, so a kernel timeout that
    // ends a hair before our deadline only means another short sleep.
  }
}

bool InputReady(int descriptor) {
  pollfd input{descriptor, POLLIN, 0};
  return poll(&input, 1, 0) != 0;
}
