// The real terminal, on ncursesw: shows the screen model cell by cell
// (only what changed), reads keys as DOS key codes, and gives the
// terminal back in its normal state on every way out.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "console/platform.h"
#include "console/screen.h"

class TerminalPlatform : public Platform {
 public:
  // Takes over the terminal (and installs the signal handlers).
  TerminalPlatform();
  // Gives it back, leaving the last screen visible.
  ~TerminalPlatform() override;
  TerminalPlatform(const TerminalPlatform&) = delete;
  TerminalPlatform& operator=(const TerminalPlatform&) = delete;

  void Present(Screen& screen) override;
  void ShowNow(Screen& screen) override;
  bool KeyWaiting() override;
  std::uint8_t ReadKey() override;
  void Wait(int milliseconds) override;
  std::uint64_t ClockSeed() override;
  // The current directory, then the bank that came with this binary (see data_places.h).
  const DataDirectory& DataDirectoryHoldingAnyOf(const std::vector<std::string>& markers) override;

 private:
  // Sends the staged frame to the terminal, and the bells it rang.
  void Flush();
  // Reads one key (or a resize) from the terminal, waiting up to the
  // timeout; the key's DOS codes join the queue. False when nothing came.
  bool TakeInput(int timeoutMilliseconds);
  // After a resize: wait for room if need be, then repaint from the model.
  void HandleResize();
  // Shows the enlarge request until the terminal holds 80 x 25; true if it had to.
  bool WaitUntilLargeEnough();
  void ShowEnlargeRequest();
  // Back from Ctrl-Z: take the terminal again and repaint.
  void ResumeIfSuspended();

  // Puts the screen into the curses window: every cell, or only those
  // that differ from what is shown; then the cursor.
  void Draw(const Screen& screen, bool everyCell);
  void DrawCell(int column, int row, const Cell& cell);
  // How a DOS attribute shows here: terminal colours (-1 = the terminal's
  // default) and the bold and blink modes.
  struct Look {
    short text;
    short background;
    bool bold;
    bool blink;
  };
  Look LookOf(const Attribute& attribute) const;
  // The colour pair for terminal colours (-1 = the terminal's default),
  // made the first time it is asked for.
  short PairFor(short text, short background);

  // The last screen as plain text with colours, for the normal terminal.
  std::string LastScreenText() const;

  struct screen* terminal_ = nullptr;        // the curses screen on stdout
  Screen shown_;                             // the model as the terminal now shows it
  std::deque<std::uint8_t> pendingCodes_;    // DOS key codes read but not yet taken
  int bellsToRing_ = 0;                      // bells of the staged frame, rung when it goes out
  bool unicode_ = false;                     // UTF-8 locale: glyphs in Unicode, else ASCII stand-ins
  bool colours_ = false;                     // the terminal has colours
  bool ownColoursOnly_ = false;              // NO_COLOR: every cell in the terminal's own colours
  bool brightColours_ = false;               // it has 16: bright text is its own colour, not bold
  bool defaultColours_ = false;              // it can show its own default colours in a pair
  // Colour pair by terminal text colour + 1 (0 = default) and background + 1; -1 = not made yet.
  std::array<std::array<short, 9>, 17> pairs_{};
  short nextPair_ = 1;
  std::optional<DataDirectory> dataDirectory_;  // chosen on the first call, kept for the run
};
