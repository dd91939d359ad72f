#include "emulated_terminal.h"

#include <vterm.h>

#include "console/screen.h"

namespace {

int ColourNumber(const VTermColor& colour, bool text) {
  if (text ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) return -1;
  // Only numbered colours are ever sent; anything else shows as no number at all.
  return VTERM_COLOR_IS_INDEXED(&colour) ? colour.indexed.idx : -2;
}

}  // namespace

EmulatedTerminal::EmulatedTerminal()
    : terminal_(vterm_new(Screen::Rows, Screen::Columns)), screen_(vterm_obtain_screen(terminal_)) {
  vterm_set_utf8(terminal_, 1);
  static const VTermScreenCallbacks callbacks{nullptr, nullptr, nullptr, nullptr, &EmulatedTerminal::RingBell,
                                              nullptr, nullptr, nullptr};
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
}

EmulatedTerminal::~EmulatedTerminal() { vterm_free(terminal_); }

int EmulatedTerminal::RingBell(void* self) {
  ++static_cast<EmulatedTerminal*>(self)->bells_;
  return 1;
}

void EmulatedTerminal::Feed(std::string_view bytes) { vterm_input_write(terminal_, bytes.data(), bytes.size()); }

EmulatedCell EmulatedTerminal::At(int column, int row) const {
  VTermScreenCell cell;
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  return EmulatedCell{cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]), ColourNumber(cell.fg, true),
                      ColourNumber(cell.bg, false), cell.attrs.bold != 0, cell.attrs.blink != 0};
}

int EmulatedTerminal::CursorColumn() const {
  VTermPos position;
  vterm_state_get_cursorpos(vterm_obtain_state(terminal_), &position);
  return position.col + 1;
}

int EmulatedTerminal::CursorRow() const {
  VTermPos position;
  vterm_state_get_cursorpos(vterm_obtain_state(terminal_), &position);
  return position.row + 1;
}
