#include "terminal/curses_setup.h"

#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "terminal/terminal_capabilities.h"
#include "terminal/terminal_signals.h"

namespace {

constexpr int EscapeDelayMilliseconds = 25;

// NO_COLOR set and not empty asks every program to keep to the terminal's own colours.
bool NoColourWanted() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && *value != '\0';
}

// Home and End as terminals send them whatever their terminal description
// says (tmux, say, with TERM set to xterm's), so the two keys always work.
void DefineHomeAndEnd() {
  for (const char* home : {"\033[1~", "\033[7~", "\033[H", "\033OH"}) define_key(home, KEY_HOME);
  for (const char* end : {"\033[4~", "\033[8~", "\033[F", "\033OF"}) define_key(end, KEY_END);
}

TerminalFault FaultOfType(TerminalFault::Kind kind, std::string control = {}) {
  const char* type = std::getenv("TERM");
  return {kind, type != nullptr ? type : "", std::move(control)};
}

// Gives the terminal back, so the fault can be told on a terminal in its normal state.
TerminalFault GiveBack(struct screen* terminal, TerminalFault fault) {
  endwin();
  delscreen(terminal);
  RemoveTerminalSignalHandlers();
  return fault;
}

}  // namespace

std::optional<TerminalFault> CheckTerminal() {
  if (isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0) return std::nullopt;
  return FaultOfType(TerminalFault::Kind::NotATerminal);
}

std::string UseLocaleCharacters() {
  // The character type only: number formatting stays in the C locale.
  std::setlocale(LC_CTYPE, "");
  return nl_langinfo(CODESET);
}

std::variant<struct screen*, TerminalFault> StartCurses() {
  struct screen* terminal = newterm(nullptr, stdout, stdin);
  if (terminal == nullptr) {
    RemoveTerminalSignalHandlers();
    return FaultOfType(TerminalFault::Kind::UnknownType);
  }
  // The frames place the cursor by address: without it (TERM=dumb, say)
  // every screen would come out as one garbled stream of text.
  if (!CanAddressCursor()) return GiveBack(terminal, FaultOfType(TerminalFault::Kind::CannotAddressCursor));
  // Formatting such a control with numbers would read them as pointers.
  if (std::optional<std::string> unfit = UnfitNumberedControl()) {
    return GiveBack(terminal, FaultOfType(TerminalFault::Kind::UnfitControl, std::move(*unfit)));
  }
  set_escdelay(EscapeDelayMilliseconds);
  cbreak();  // not raw: Ctrl-C and Ctrl-Z stay signals
  noecho();
  nonl();  // also a line feed in a frame only moves down
  intrflush(stdscr, FALSE);
  // No look for keys in the middle of an update: a frame is never cut short.
  typeahead(-1);
  keypad(stdscr, TRUE);
  DefineHomeAndEnd();
  meta(stdscr, TRUE);
  curs_set(1);
  return terminal;
}

ColourAbilities StartColours() {
  ColourAbilities colours;
  colours.ownColoursOnly = NoColourWanted();
  if (has_colors() && !colours.ownColoursOnly) {
    start_color();
    colours.colours = COLORS;
    colours.defaultColours = use_default_colors() == OK;
  }
  return colours;
}
