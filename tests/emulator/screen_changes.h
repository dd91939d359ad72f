// Changes of the screen model read from a script of bytes, as a program
// makes them: text anywhere (control codes too), colours and blink, the
// start-up colours again, clears, scrolls, deleted lines, bells and the
// bottom-right cell. Random
// bytes and a fuzzer's input make equally good scripts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/screen.h"

class ScreenChanges {
 public:
  explicit ScreenChanges(std::string_view script) : script_(script) {}

  // The changes of one frame (one to four) made on the screen; false once
  // the script has run out.
  bool NextFrame(Screen& screen);

 private:
  void Change(Screen& screen);
  std::uint8_t Next();

  std::string_view script_;
  std::size_t at_ = 0;
};
