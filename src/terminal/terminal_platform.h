// The real terminal, the platform the shipped program runs on: shows the
// screen model by writing each frame itself (only what changed, in one
// write), reads keys as DOS key codes through ncursesw, which also sets the
// terminal up, and gives the terminal back in its normal state on every
// way out. This class is the glue of this folder, where each job has its
// own file: curses_setup, terminal_signals, terminal_capabilities,
// colour_mapping, terminal_glyphs (what each glyph is sent as in the
// locale), terminal_keyboard, key_buffer, input_wait, terminal_size, the
// frame builder (last_screen for the screen left after the run), and
// terminal_writer, through which every frame goes out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "console/platform.h"
#include "console/screen.h"
#include "terminal/curses_setup.h"
#include "terminal/frame_builder.h"
#include "terminal/input_wait.h"
#include "terminal/key_buffer.h"
#include "terminal/terminal_glyphs.h"

class TerminalPlatform : public Platform {
 public:
  // Nothing is taken until Take.
  TerminalPlatform() = default;
  // Gives the terminal back, when taken, leaving the last screen visible.
  ~TerminalPlatform() override;
  TerminalPlatform(const TerminalPlatform&) = delete;
  TerminalPlatform& operator=(const TerminalPlatform&) = delete;

  // Takes over the terminal (and installs the signal handlers); a fault,
  // with nothing left taken, where it cannot serve the drill.
  std::optional<TerminalFault> Take();

  std::uint8_t ShownAs(std::uint8_t code) override;
  void Present(Screen& screen) override;
  void ShowNow(Screen& screen) override;
  bool KeyWaiting() override;
  std::uint8_t ReadKey() override;
  void Wait(int milliseconds) override;
  std::uint64_t ClockSeed() override;

 private:
  // Sends the staged frame to the terminal, and the bells it rang.
  void Flush();
  // Curses is about to write to the terminal: it believes the modes plain,
  // must not trust its picture of the screen, and leaves ours unknown.
  void HandToCurses();
  // After curses changed its screen (a resize, a resume): curses writes
  // what it must, then everything is repainted from the model.
  void RepaintAll();
  // Curses' window blank and sent, so a key read has nothing of curses' to refresh.
  void ClearCursesScreen();
  // Whether asking curses for a key may find one: asking costs a system call.
  bool InputMayBeWaiting();
  // Reads one key (or a resize) from the terminal, waiting up to the
  // timeout; the key's DOS codes join the queue, or with no room for them
  // a bell rings. False when nothing came.
  bool TakeInput(int timeoutMilliseconds);
  // After a resize: wait for room if need be, then repaint from the model.
  void HandleResize();
  // Shows the enlarge request until the terminal holds 80 x 25: drawn once,
  // and again only when the size changes.
  void WaitUntilLargeEnough();
  void ShowEnlargeRequest(TerminalSize size);
  // Back from Ctrl-Z: take the terminal again and repaint.
  void ResumeIfSuspended();

  struct screen* terminal_ = nullptr;        // the curses screen on stdout
  TerminalGlyphs glyphs_;                    // what each code is sent as, and what it then shows
  Screen shown_;                             // the model as last presented: the staged frame
  std::optional<FrameBuilder> frames_;       // what the terminal shows, and the bytes of the next frame
  KeyBuffer keys_;                           // DOS key codes read but not yet taken
  int bellsToRing_ = 0;                      // the model's bells and a full key buffer's, rung with the next frame
  int scrollsToSend_ = 0;                    // whole-screen scrolls of the model since the last frame
  bool cursesMayHoldInput_ = false;          // curses' last read gave a key: it may have read more
  bool waitRanOutQuietly_ = false;           // the last wait slept to its end with no key coming
  WaitClock::time_point nextCursesLook_{};   // when to ask curses anyway, for a resize it has seen
};
