#define NCURSES_WIDECHAR 1

#include "terminal/terminal_keyboard.h"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>

namespace {

// The keyboard's terminal has gone (its window closed without a hang-up
// reaching us): every read would fail at once.
bool KeyboardHasGone() {
  pollfd keyboard{STDIN_FILENO, POLLIN, 0};
  return poll(&keyboard, 1, 0) == 1 && (keyboard.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

std::optional<TerminalKey> ReadKeyboard(int timeoutMilliseconds) {
  wtimeout(stdscr, timeoutMilliseconds);
  wint_t value = 0;
  const int kind = wget_wch(stdscr, &value);
  if (kind == ERR) {
    if (KeyboardHasGone()) std::raise(SIGHUP);
    return std::nullopt;
  }
  return TerminalKey{kind == KEY_CODE_YES, static_cast<std::uint32_t>(value)};
}

bool IsResize(const TerminalKey& key) { return key.isFunctionKey && key.value == KEY_RESIZE; }
