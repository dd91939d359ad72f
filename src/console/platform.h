// What a backend provides around the screen model: showing it, keys,
// time, the clock and files. The terminal platform and the scripted test
// platform both implement it, and the program never knows which one runs.
// Every file the program reads or writes goes through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/real_files.h"
#include "console/regular_file.h"

class Screen;

// Files, on the real file system unless a backend keeps its own.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // A file's bytes as ReadRegularFile reads them.
  virtual RegularFileRead ReadFile(const std::string& path, std::size_t maxBytes, std::optional<char> stopByte);
  // Whether anything is at the path (a link to nothing is nothing); no
  // answer when that cannot be told, as in a directory that may not be searched.
  virtual std::optional<bool> Exists(const std::string& path);
  // Appends the bytes to the file in one write, making the file when it is
  // not there, so that lines appended by several programs never interleave;
  // 0, or the errno of what failed.
  virtual int AppendToFile(const std::string& path, std::string_view bytes);
  // A file about to be appended to for a whole run, as StartAppendFile
  // opens it: an empty one gets the header first.
  virtual AppendFileStart StartAppend(const std::string& path, std::string_view header);
};

class Platform : public FileSystem {
 public:
  // Bring the visible screen in line with the model (called before every
  // wait for a key or a delay, and at the end of the run).
  virtual void Present(Screen& screen) = 0;
  // Present, and out to the terminal at once: for a screen that must be seen
  // while the program works on without waiting (the loading progress).
  virtual void ShowNow(Screen& screen) { Present(screen); }
  // The code whose glyph the terminal shows in this one's place: the code
  // itself where it shows its own glyph.
  virtual std::uint8_t ShownAs(std::uint8_t code) { return code; }
  // True when a key code is waiting; never blocks.
  virtual bool KeyWaiting() = 0;
  // One key code, waiting if none is there. An extended key arrives as 0
  // followed by its scan code.
  virtual std::uint8_t ReadKey() = 0;
  virtual void Wait(int milliseconds) = 0;
  // A value that differs from one moment to the next, to seed the random generator.
  virtual std::uint64_t ClockSeed() = 0;
  // Milliseconds on a clock that never goes back, for how long something took.
  virtual std::uint64_t MonotonicMillis();
  // Seconds since 1970 on the wall clock, for when something happened.
  virtual std::int64_t WallClockSeconds();
};

// The backend the console services use; set once in main (or by a test).
void InstallPlatform(Platform& platform);
// The backend taken away again, as when a test's own one ends with the
// test; what comes after reads the real file system.
void UninstallPlatform();
Platform& CurrentPlatform();
// The installed backend's files; before one is installed (the shell's
// set-up before the terminal is taken, or the packer, which installs
// none), the real file system.
FileSystem& CurrentFiles();
