// The frame builder's last frame: the program's final screen left in the
// terminal's normal screen, as the DOS console kept it, written as lines
// of text so that what the shell prints next starts below it.
#include "terminal/frame_builder.h"

#include <algorithm>
#include <string>

std::string FrameBuilder::LastScreen(const Screen& screen) const {
  Picture picture(Cells);
  for (int row = 1; row <= Screen::Rows; ++row) {
    for (int column = 1; column <= Screen::Columns; ++column) {
      picture[Index(column, row)] = Show(screen.At(column, row));
    }
  }
  const auto hasText = [](const Shown& cell) { return cell.glyph != Blank; };
  // A coloured background is worth keeping; black and the terminal's own
  // look alike once the program has gone.
  const auto visible = [&](const Shown& cell) { return hasText(cell) || cell.look.background > 0; };

  // Down to the last row with text on it, and at least to the row above
  // the cursor, so what follows starts where the program left off. Rows
  // of bare background below that would only push the top of the screen
  // out of sight.
  int lastRow = std::clamp(screen.CursorRow(), 1, Screen::Rows) - 1;
  for (int index = 0; index < Cells; ++index) {
    if (hasText(picture[index])) lastRow = std::max(lastRow, index / Screen::Columns + 1);
  }

  // The frames' screen, with the cursor where curses left it at the
  // bottom, would scroll up under the lines and show twice.
  std::string out = controls_.alternateScreen ? "" : controls_.clearScreen;
  State state;
  state.look = TerminalLook{};
  state.alternate = false;
  for (int row = 1; row <= lastRow; ++row) {
    int lastColumn = 0;
    for (int column = 1; column <= Screen::Columns; ++column) {
      if (visible(picture[Index(column, row)])) lastColumn = column;
    }
    state.column = 1;
    state.row = row;
    for (int column = 1; column <= lastColumn; ++column) Write(state, picture[Index(column, row)], out);
    // Back to plain before the line end, so no colour runs into the next line.
    out += SetLook(state, TerminalLook{});
    out += CharacterSet(state, false);
    out += '\n';
  }
  return out;
}
