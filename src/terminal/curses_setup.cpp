#include "terminal/curses_setup.h"

#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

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

// Gives the terminal back before saying why it cannot be used.
[[noreturn]] void RefuseTerminal(struct screen* terminal, const std::string& why) {
  endwin();
  delscreen(terminal);
  RemoveTerminalSignalHandlers();
  const char* name = std::getenv("TERM");
  std::fprintf(stderr, "drillrun: the terminal \"%s\" %s\n", name != nullptr ? name : "", why.c_str());
  std::exit(EXIT_FAILURE);
}

}  // namespace

void RequireTerminal() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    std::fprintf(stderr, "drillrun: needs a terminal for its keyboard and screen\n");
    std::exit(EXIT_FAILURE);
  }
}

std::string UseLocaleCharacters() {
  // The character type only: number formatting stays in the C locale.
  std::setlocale(LC_CTYPE, "");
  return nl_langinfo(CODESET);
}

struct screen* StartCurses() {
  struct screen* terminal = newterm(nullptr, stdout, stdin);
  if (terminal == nullptr) {
    RemoveTerminalSignalHandlers();
    const char* name = std::getenv("TERM");
    std::fprintf(stderr, "drillrun: cannot use the terminal \"%s\"\n", name != nullptr ? name : "");
    std::exit(EXIT_FAILURE);
  }
  // The frames place the cursor by address: without it (TERM=dumb, say)
  // every screen would come out as one garbled stream of text.
  if (!CanAddressCursor()) RefuseTerminal(terminal, "cannot move its cursor; it needs one that can");
  // Formatting such a control with numbers would read them as pointers.
  if (const std::optional<std::string> unfit = UnfitNumberedControl()) {
    RefuseTerminal(terminal, "describes " + *unfit + " in a way the drill cannot use;\nit needs another terminal type");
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
