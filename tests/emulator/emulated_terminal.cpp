/*
 * Bytes pass through Feed, which turns them into UTF-8 where the codeset is another one, into
 * libvterm, which holds the cells, the cursor and the modes. At and the cursor methods ask
 * libvterm for its present state on every call, so only the bell count is kept here. Callers count
 * rows and columns from 1 and libvterm from 0; the shift is made in those methods.
 */
#include "emulated_terminal.h"

#include <vterm.h>

#include <cerrno>
#include <cstdint>

#include "console/screen.h"

namespace {

int ColourNumber(const VTermColor& colour, bool text) {
  // The default flag sits beside a colour's RGB or indexed type, so it has to be asked about
  // first.
  if (text ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) return -1;
  // Only numbered colours are ever sent; anything else shows as no number at all.
  return VTERM_COLOR_IS_INDEXED(&colour) ? colour.indexed.idx : -2;
}

// libvterm draws the alternate characters' less-or-equal and
// greater-or-equal slanted, where terminals draw the usual signs.
char32_t Glyph(std::uint32_t shown) {
  switch (shown) {
    // A cell that holds no character has 0 here; as a space it compares equal to a written blank.
    case 0:
      return U' ';
    case U'\u2A7D':
      return U'\u2264';
    case U'\u2A7E':
      return U'\u2265';
    default:
      return shown;
  }
}

}  // namespace

EmulatedTerminal::EmulatedTerminal(const std::string& codeset)
    : terminal_(vterm_new(Screen::Rows, Screen::Columns)),
      screen_(vterm_obtain_screen(terminal_)),
      toUtf8_(codeset == "UTF-8" ? reinterpret_cast<iconv_t>(-1) : iconv_open("UTF-8", codeset.c_str())) {
  vterm_set_utf8(terminal_, 1);
  // Static because libvterm keeps the pointer, not a copy of the table; the fifth slot is the
  // bell.
  static const VTermScreenCallbacks callbacks{nullptr, nullptr, nullptr, nullptr, &EmulatedTerminal::RingBell,
                                              nullptr, nullptr, nullptr};
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
}

EmulatedTerminal::~EmulatedTerminal() {
  // This frees the screen as well, which belongs to the terminal.
  vterm_free(terminal_);
  if (toUtf8_ != reinterpret_cast<iconv_t>(-1)) iconv_close(toUtf8_);
}

int EmulatedTerminal::RingBell(void* self) {
  ++static_cast<EmulatedTerminal*>(self)->bells_;
  return 1;
}

void EmulatedTerminal::Feed(std::string_view bytes) {
  if (toUtf8_ == reinterpret_cast<iconv_t>(-1)) {
    vterm_input_write(terminal_, bytes.data(), bytes.size());
    return;
  }
  // libvterm reads UTF-8 only: the terminal's own character set is turned
  // into it first, a byte the set lacks into U+FFFD.
  std::string in(bytes);
  char* from = in.data();
  std::size_t fromLeft = in.size();
  std::string utf8;
  while (fromLeft > 0) {
    char out[256];
    char* to = out;
    std::size_t toLeft = sizeof out;
    // E2BIG only means that `out` is full, so the next round goes on from `from`. Any other error
    // leaves `from` at a byte that cannot be converted: in ASCII, 'a' 0xE6 'b' gives 'a', U+FFFD,
    // 'b'.
    const bool stuck = iconv(toUtf8_, &from, &fromLeft, &to, &toLeft) == static_cast<std::size_t>(-1) && errno != E2BIG;
    utf8.append(out, to);
    if (stuck) {
      utf8 += "\uFFFD";
      // Stepping over one byte by hand keeps the loop from stopping at it forever.
      ++from;
      --fromLeft;
    }
  }
  vterm_input_write(terminal_, utf8.data(), utf8.size());
}

EmulatedCell EmulatedTerminal::At(int column, int row) const {
  VTermScreenCell cell;
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  return EmulatedCell{Glyph(cell.chars[0]), ColourNumber(cell.fg, true), ColourNumber(cell.bg, false),
                      cell.attrs.bold != 0, cell.attrs.blink != 0};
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
