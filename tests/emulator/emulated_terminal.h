// A terminal emulator (libvterm) of 80 x 25, with an alternate screen, as
// the oracle of what the frames make a terminal show: bytes go in, in the
// character set of the terminal's locale, and each cell comes back as a
// student would see it.
#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

struct VTerm;
struct VTermScreen;

// What one cell shows: colours are terminal colour numbers, -1 the
// terminal's own default.
struct EmulatedCell {
  char32_t glyph = U' ';
  int text = -1;
  int background = -1;
  bool bold = false;
  bool blink = false;
};

class EmulatedTerminal {
 public:
  // A terminal that reads `codeset` (as nl_langinfo names it).
  explicit EmulatedTerminal(const std::string& codeset);
  ~EmulatedTerminal();
  EmulatedTerminal(const EmulatedTerminal&) = delete;
  EmulatedTerminal& operator=(const EmulatedTerminal&) = delete;

  void Feed(std::string_view bytes);
  // 1-based, as the screen model counts.
  EmulatedCell At(int column, int row) const;
  int CursorColumn() const;
  int CursorRow() const;
  // Bells rung so far.
  int Bells() const { return bells_; }

 private:
  static int RingBell(void* self);

  VTerm* terminal_;
  VTermScreen* screen_;
  iconv_t toUtf8_;  // what libvterm reads; -1 for a terminal in UTF-8
  int bells_ = 0;
};
