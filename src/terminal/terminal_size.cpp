/*
 * Reports the window's size as curses holds it and composes the request to enlarge it.
 * EnlargeRequest gets its lines from EnlargeRequestLines, which wraps each sentence separately
 * through BreakIntoLines, then puts a cursor move before each line. Sizes come from stdscr, so
 * curses must be running before TerminalSizeNow is called.
 */
#include "terminal/terminal_size.h"

#include <curses.h>

#include <algorithm>
#include <string_view>

#include "console/screen.h"

namespace {

// Greedy, a word at a time; a word wider than a line is cut.
void BreakIntoLines(std::string_view text, int width, std::vector<std::string>& lines) {
  // At least 1, or a one-column window (width 0) would cut nothing off a word and the inner loop
  // would never end.
  const auto room = static_cast<std::size_t>(std::max(width, 1));
  std::string line;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    std::string_view word = text.substr(0, space);
    text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
    // With room for 4, "terminal" gives the line "term" and leaves "inal" to start the next. The
    // pending line is pushed first to keep the words in order.
    while (word.size() > room) {
      if (!line.empty()) lines.push_back(std::move(line));
      lines.emplace_back(word.substr(0, room));
      word.remove_prefix(room);
      line.clear();
    }
    // The 1 is the joining space: in a room of 10, "at least" and "80" need 11, so "80" starts a
    // new line.
    if (!line.empty() && line.size() + 1 + word.size() > room) {
      lines.push_back(std::move(line));
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(std::move(line));
}

}  // namespace

TerminalSize TerminalSizeNow() { return {getmaxx(stdscr), getmaxy(stdscr)}; }

bool HoldsScreen(TerminalSize size) { return size.rows >= Screen::Rows && size.columns >= Screen::Columns; }

std::vector<std::string> EnlargeRequestLines(TerminalSize size) {
  const std::string sentences[] = {
      "drillrun needs a terminal of at least " + std::to_string(Screen::Columns) + " x " +
          std::to_string(Screen::Rows) + ";",
      "this one is " + std::to_string(size.columns) + " x " + std::to_string(size.rows) + ".",
      "Please enlarge the window, or press Ctrl-C to leave.",
  };
  std::vector<std::string> lines;
  for (const std::string& sentence : sentences) BreakIntoLines(sentence, size.columns - 1, lines);
  // Lines that do not fit are dropped from the end.
  lines.resize(std::min(lines.size(), static_cast<std::size_t>(std::max(size.rows, 0))));
  return lines;
}

std::string EnlargeRequest(TerminalSize size, const std::string& cursorAddress) {
  const std::vector<std::string> lines = EnlargeRequestLines(size);
  // On 60 x 20 the three sentences take one line each, so the first goes in row (20 - 3) / 2 = 8,
  // counted from 0.
  const int top = std::max(0, (size.rows - static_cast<int>(lines.size())) / 2);
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int left = std::max(0, (size.columns - static_cast<int>(lines[i].size())) / 2);
    // cup takes the row before the column. The result is copied at once, since the next tiparm
    // call may reuse its buffer.
    if (const char* move = tiparm(cursorAddress.c_str(), top + static_cast<int>(i), left)) out += move;
    out += lines[i];
  }
  return out;
}
