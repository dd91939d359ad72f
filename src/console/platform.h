// What a backend provides around the screen model: showing it, keys,
// time, the clock and where the data files are. The terminal backend and
// the scripted test backend both implement it, and the program never
// knows which one runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/data_directory.h"

class Screen;

class Platform {
 public:
  virtual ~Platform() = default;

  // Bring the visible screen in line with the model (called before every
  // wait for a key or a delay, and at the end of the run).
  virtual void Present(Screen& screen) = 0;
  // Present, and out to the terminal at once: for a screen that must be seen
  // while the program works on without waiting (the loading progress).
  virtual void ShowNow(Screen& screen) { Present(screen); }
  // True when a key code is waiting; never blocks.
  virtual bool KeyWaiting() = 0;
  // One key code, waiting if none is there. An extended key arrives as 0
  // followed by its scan code.
  virtual std::uint8_t ReadKey() = 0;
  virtual void Wait(int milliseconds) = 0;
  // A value that differs from one moment to the next, to seed the random generator.
  virtual std::uint64_t ClockSeed() = 0;
  // Where data files are read from: the first of the backend's places that
  // holds any of `markers`, found on the first call and kept for the run,
  // so that one run never reads from two banks.
  virtual const DataDirectory& DataDirectoryHoldingAnyOf(const std::vector<std::string>& markers) = 0;
};

// The backend the console services use; set once in main (or by a test).
void InstallPlatform(Platform& platform);
Platform& CurrentPlatform();
