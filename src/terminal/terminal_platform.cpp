#include "terminal/terminal_platform.h"

#include <curses.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "console/cp437_glyphs.h"
#include "terminal/colour_mapping.h"
#include "terminal/curses_setup.h"
#include "terminal/input_wait.h"
#include "terminal/key_decoding.h"
#include "terminal/terminal_capabilities.h"
#include "terminal/terminal_keyboard.h"
#include "terminal/terminal_signals.h"
#include "terminal/terminal_size.h"
#include "terminal/terminal_writer.h"

namespace {

// How long one read may block, so a resume from Ctrl-Z is seen promptly.
constexpr int InputSliceMilliseconds = 100;

}  // namespace

std::optional<TerminalFault> TerminalPlatform::Take() {
  if (std::optional<TerminalFault> fault = CheckTerminal()) return fault;
  const std::string codeset = UseLocaleCharacters();
  // Ours before curses starts, so curses leaves these signals to us.
  TakeOverTerminalSignals();
  std::variant<struct screen*, TerminalFault> started = StartCurses();
  if (TerminalFault* fault = std::get_if<TerminalFault>(&started)) return std::move(*fault);
  terminal_ = std::get<struct screen*>(started);
  // The games' steps are a millisecond at the fastest: their waits should
  // end as close after the deadline as the kernel can manage.
  prctl(PR_SET_TIMERSLACK, 1UL);
  const ColourAbilities colours = StartColours();
  KeepRestoreSequence(RestoreSequence());
  glyphs_ = GlyphsFor(codeset, AlternateCharacterPairs());
  frames_.emplace(ReadTerminalControls(colours.colours > 0), glyphs_,
                  [colours](const Attribute& attribute) { return TerminalLookOf(attribute, colours); });
  // Curses takes the terminal now, so a key read later finds nothing of its
  // own to refresh over the frames.
  wrefresh(stdscr);
  return std::nullopt;
}

TerminalPlatform::~TerminalPlatform() {
  if (terminal_ == nullptr) return;
  Flush();
  HandToCurses();
  endwin();
  RemoveTerminalSignalHandlers();
  // The DOS console kept the program's last screen: show it in the normal terminal.
  WriteToTerminal(frames_->LastScreen(shown_));
  delscreen(terminal_);
}

std::uint8_t TerminalPlatform::ShownAs(std::uint8_t code) {
  const char32_t shows = glyphs_[code].shows;
  if (shows == Cp437Glyph(code)) return code;
  return Cp437ByteForGlyph(shows).value_or(' ');
}

void TerminalPlatform::Present(Screen& screen) {
  ResumeIfSuspended();
  WaitUntilLargeEnough();
  bellsToRing_ += screen.TakeBells();
  scrollsToSend_ += screen.TakeScrolls();
  // Staged only: the frame goes out when the program blocks or waits, so a
  // key check in the middle of a step sends nothing half-drawn.
  shown_ = screen;
}

void TerminalPlatform::ShowNow(Screen& screen) {
  Present(screen);
  Flush();
}

void TerminalPlatform::Flush() {
  // One buffer, one write.
  WriteToTerminal(frames_->Frame(shown_, scrollsToSend_, bellsToRing_, TerminalSizeNow()));
  scrollsToSend_ = 0;
  bellsToRing_ = 0;
}

void TerminalPlatform::HandToCurses() {
  WriteToTerminal(frames_->Plain());
  frames_->Forget();
  clearok(curscr, TRUE);
}

void TerminalPlatform::RepaintAll() {
  HandToCurses();
  ClearCursesScreen();
  Flush();
}

void TerminalPlatform::ClearCursesScreen() {
  werase(stdscr);
  wrefresh(stdscr);
}

bool TerminalPlatform::KeyWaiting() {
  ResumeIfSuspended();
  if (keys_.Empty() && InputMayBeWaiting()) {
    while (keys_.Empty() && TakeInput(0)) {
    }
  }
  return !keys_.Empty();
}

bool TerminalPlatform::InputMayBeWaiting() {
  // A wait that has just run out saw no key come: a key typed since then
  // is found by the next wait or check.
  const bool quiet = waitRanOutQuietly_;
  waitRanOutQuietly_ = false;
  // Curses reads the keyboard a byte at a time, but a key it has read may
  // leave bytes in its own buffer (an Esc that began no key, say); a resize
  // shows only when curses is asked, so it is asked now and then regardless.
  return cursesMayHoldInput_ || WaitClock::now() >= nextCursesLook_ || (!quiet && InputReady(STDIN_FILENO));
}

std::uint8_t TerminalPlatform::ReadKey() {
  if (keys_.Empty()) Flush();
  while (keys_.Empty()) {
    ResumeIfSuspended();
    TakeInput(InputSliceMilliseconds);
  }
  return keys_.Take();
}

void TerminalPlatform::Wait(int milliseconds) {
  Flush();
  // From the moment the frame is out: the drawing time adds to the wait.
  const auto deadline = WaitClock::now() + std::chrono::milliseconds(milliseconds);
  waitRanOutQuietly_ = milliseconds > 0;
  for (;;) {
    ResumeIfSuspended();
    if (!AwaitInput(STDIN_FILENO, deadline)) return;
    // Keys typed meanwhile are kept for the program, as the DOS keyboard buffer kept them.
    TakeInput(0);
    // A full buffer's beep rings now, not when the wait is over; the frame
    // is out already, so only the bell goes.
    if (bellsToRing_ > 0) Flush();
    waitRanOutQuietly_ = false;
  }
}

std::uint64_t TerminalPlatform::ClockSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

bool TerminalPlatform::TakeInput(int timeoutMilliseconds) {
  const std::optional<TerminalKey> key = ReadKeyboard(timeoutMilliseconds);
  cursesMayHoldInput_ = key.has_value();
  nextCursesLook_ = WaitClock::now() + std::chrono::milliseconds(InputSliceMilliseconds);
  if (!key) return false;
  if (IsResize(*key)) {
    HandleResize();
    return true;
  }
  // A full buffer beeps and drops the key, as the PC's did.
  if (!keys_.Add(DecodeKey(*key))) ++bellsToRing_;
  return true;
}

void TerminalPlatform::HandleResize() {
  WaitUntilLargeEnough();
  RepaintAll();
}

void TerminalPlatform::WaitUntilLargeEnough() {
  if (HoldsScreen(TerminalSizeNow())) return;
  std::optional<TerminalSize> requestFor;  // the size the request on the screen was drawn for
  do {
    const TerminalSize size = TerminalSizeNow();
    if (size != requestFor) {
      ShowEnlargeRequest(size);
      requestFor = size;
    }
    ResumeIfSuspended();
    // Keys typed now are dropped: they would answer a screen the student cannot see.
    ReadKeyboard(InputSliceMilliseconds);
  } while (!HoldsScreen(TerminalSizeNow()));
  // The request goes, and the next frame repaints everything.
  ClearCursesScreen();
}

void TerminalPlatform::ShowEnlargeRequest(TerminalSize size) {
  HandToCurses();
  // Curses settles its picture of the resized screen first (clearing it),
  // so that its next key read finds nothing to refresh over the request.
  ClearCursesScreen();
  WriteToTerminal(EnlargeRequest(size, ControlNamed("cup")));
}

void TerminalPlatform::ResumeIfSuspended() {
  if (!TakeResume()) return;
  // The handler gave the terminal back behind curses' back: leave curses
  // mode properly, so the next refresh takes the terminal again in full.
  endwin();
  WaitUntilLargeEnough();
  RepaintAll();
}
