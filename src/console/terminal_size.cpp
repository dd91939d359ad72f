/*
 * Measures the window through curses' standard screen, compares it with the Screen dimensions, and
 * draws the three-line request on that same window, so curses must be started before the size is
 * read or the request drawn.
 */
#include "console/terminal_size.h"

#include <curses.h>

#include <algorithm>
#include <string>

#include "console/screen.h"

TerminalSize TerminalSizeNow() { return {getmaxx(stdscr), getmaxy(stdscr)}; }

bool HoldsScreen(TerminalSize size) { return size.rows >= Screen::Rows && size.columns >= Screen::Columns; }

void ShowEnlargeRequest(TerminalSize size) {
  const std::string request[] = {
      "drillrun needs a terminal of at least " + std::to_string(Screen::Columns) + " x " +
          std::to_string(Screen::Rows) + ";",
      "this one is " + std::to_string(size.columns) + " x " + std::to_string(size.rows) + ".",
      "Please enlarge the window, or press Ctrl-C to leave.",
  };
  werase(stdscr);
  wattrset(stdscr, A_NORMAL);
  // Ten rows give top 3; the clamp keeps a one-row window from yielding -1.
  const int top = std::max(0, (size.rows - 3) / 2);
  for (int i = 0; i < 3; ++i) {
    const int length = static_cast<int>(request[i].size());
    mvwaddstr(stdscr, top + i, std::max(0, (size.columns - length) / 2), request[i].c_str());
  }
  wrefresh(stdscr);
}
