// Only terminfo's parameter formatting is used, so curses' macros stay out.
#define NCURSES_NOMACROS 1

#include "terminal/frame_builder.h"

#include <curses.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>


namespace {

// Rows of cells are compared as bytes.
static_assert(std::has_unique_object_representations_v<Cell>);

// Past this many, repeated single moves or rewritten cells never beat a
// move with a count.
constexpr int LongestRun = 8;
// A cell the terminal may show anything in: no wanted look has these colours.
constexpr TerminalLook UnknownLook{-2, -2, false, false};

void KeepShorter(std::optional<std::string>& best, std::optional<std::string> candidate) {
  if (candidate && (!best || candidate->size() < best->size())) best = std::move(candidate);
}

std::optional<std::string> Repeated(const std::string& control, int times) {
  if (control.empty() || times > LongestRun) return std::nullopt;
  std::string out;
  for (int i = 0; i < times; ++i) out += control;
  return out;
}

std::optional<std::string> WithParameters(const std::string& control, int first, int second = 0) {
  if (control.empty()) return std::nullopt;
  const char* formatted = tiparm(control.c_str(), first, second);
  if (formatted == nullptr) return std::nullopt;
  return std::string(formatted);
}

// Terminfo's formatting is slow for a frame: a control with a count is
// formatted once for every count a frame can need.
std::vector<std::string> FormatEach(const std::string& control, int most) {
  std::vector<std::string> formatted;
  for (int count = 0; !control.empty() && count <= most; ++count) {
    formatted.push_back(WithParameters(control, count).value_or(""));
  }
  return formatted;
}

template <typename Formatted>
std::optional<std::string> Counted(const Formatted& formatted, int count) {
  if (count >= static_cast<int>(formatted.size()) || formatted[count].empty()) return std::nullopt;
  return formatted[count];
}

// Whether the control holds a select-graphic-rendition reset (ESC [ m, or
// a parameter 0 among others): sent for a colour, it turns bold, blink
// and the other colour off too. Colour numbers (38;5;n) are no reset.
bool ResetsModes(std::string_view control) {
  for (std::size_t at = control.find("\033["); at != std::string_view::npos; at = control.find("\033[", at + 1)) {
    const std::size_t end = control.find_first_not_of("0123456789;", at + 2);
    if (end == std::string_view::npos || control[end] != 'm') continue;
    std::string_view parameters = control.substr(at + 2, end - at - 2);
    int skip = 0;  // the numbers of a colour still to come
    for (;;) {
      const std::size_t semicolon = parameters.find(';');
      const std::string_view parameter = parameters.substr(0, semicolon);
      if (skip > 0) {
        --skip;
      } else if (parameter == "38" || parameter == "48") {
        skip = parameters.substr(parameter.size()).starts_with(";2") ? 4 : 2;
      } else if (parameter.find_first_not_of('0') == std::string_view::npos) {
        return true;
      }
      if (semicolon == std::string_view::npos) break;
      parameters.remove_prefix(semicolon + 1);
    }
  }
  return false;
}

bool AnyResetsModes(const std::vector<std::string>& controls) {
  return std::any_of(controls.begin(), controls.end(), [](const std::string& c) { return ResetsModes(c); });
}

}  // namespace

FrameBuilder::FrameBuilder(TerminalControls controls, const TerminalGlyphs& glyphs, const LookOf& lookOf)
    : controls_(std::move(controls)),
      rightBy_(FormatEach(controls_.cursorRightBy, Screen::Columns)),
      leftBy_(FormatEach(controls_.cursorLeftBy, Screen::Columns)),
      downBy_(FormatEach(controls_.cursorDownBy, Screen::Rows)),
      upBy_(FormatEach(controls_.cursorUpBy, Screen::Rows)),
      scrollBy_(FormatEach(controls_.scrollUpBy, Screen::Rows)),
      textColours_(FormatEach(controls_.textColour, 255)),
      backgroundColours_(FormatEach(controls_.backgroundColour, 255)),
      defaultColoursReset_(ResetsModes(controls_.defaultColours)),
      textColourResets_(AnyResetsModes(textColours_)),
      backgroundColourResets_(AnyResetsModes(backgroundColours_)),
      insertOne_(!controls_.insertCharacter.empty() ? controls_.insertCharacter
                                                    : WithParameters(controls_.insertCharacters, 1).value_or("")),
      glyphs_(glyphs) {
  for (int row = 1; row <= Screen::Rows; ++row) {
    for (int column = 1; column <= Screen::Columns; ++column) {
      addresses_[Index(column, row)] = WithParameters(controls_.cursorAddress, row - 1, column - 1).value_or("");
    }
  }
  // The standard reset (SGR 0) clears the colours as well; any other may not.
  plainResetsColours_ = controls_.plain.find("\033[m") != std::string::npos ||
                        controls_.plain.find("\033[0m") != std::string::npos;
  usesAlternate_ = !controls_.alternateCharacters.empty() && !controls_.normalCharacters.empty() &&
                   std::ranges::any_of(glyphs_, [](const TerminalGlyph& glyph) { return glyph.alternate; });
  plainEndsAlternate_ = controls_.plain.find(controls_.normalCharacters) != std::string::npos;
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    const auto same = [&](int other) {
      return glyphs_[other].bytes == glyphs_[byte].bytes && glyphs_[other].alternate == glyphs_[byte].alternate;
    };
    // The first code that looks the same (a plain loop: clang cannot take
    // this standard library's iota_view).
    int first = 0;
    while (!same(first)) ++first;
    sameGlyph_[byte] = same(Blank) ? Blank : static_cast<std::uint8_t>(first);
  }
  for (int blink = 0; blink < 2; ++blink) {
    for (int text = 0; text <= 16; ++text) {
      for (int background = 0; background <= 8; ++background) {
        const Attribute attribute{
            static_cast<std::uint8_t>(text == 16 ? Attribute::StartupColour : text),
            static_cast<std::uint8_t>(background == 8 ? Attribute::StartupColour : background), blink == 1};
        TerminalLook look = lookOf(attribute);
        // What the terminal cannot show is not asked of it.
        if (controls_.textColour.empty()) look.text = -1;
        if (controls_.backgroundColour.empty()) look.background = -1;
        look.bold = look.bold && !controls_.bold.empty();
        look.blink = look.blink && !controls_.blink.empty();
        looks_[blink][text][background] = look;
      }
    }
  }
}

void FrameBuilder::Forget() {
  known_ = false;
  state_.look.reset();
}

std::string FrameBuilder::Frame(const Screen& screen, int scrolls, int bells, TerminalSize size) {
  // A bottom-right cell the terminal could not be given is carried up by a
  // scroll into a row the model did not change there: that row is painted too.
  const bool lastCellLeft = known_ && !LooksAlike(state_.cells[Cells - 1], target_[Cells - 1]);
  TakeModel(screen, scrolls);
  if (lastCellLeft && scrolls > 0 && scrolls < Screen::Rows) changedRows_[Screen::Rows - 1 - scrolls] = true;
  const Picture& target = target_;
  const int cursorColumn = std::clamp(screen.CursorColumn(), 1, Screen::Columns);
  const int cursorRow = std::clamp(screen.CursorRow(), 1, Screen::Rows);
  std::string out;
  if (!known_) {
    // From nothing known: plain modes, then a cleared screen to paint on.
    state_ = State{};
    std::ranges::fill(state_.cells, Shown{Blank, UnknownLook});
    out += SetLook(state_, TerminalLook{});
    if (usesAlternate_) out += controls_.enableAlternate;
    if (!controls_.clearScreen.empty()) {
      out += controls_.clearScreen;
      std::ranges::fill(state_.cells, Shown{Blank, TerminalLook{}});
      state_.column = state_.row = 1;
    }
    known_ = true;
    changedRows_.fill(true);
    scrolls = 0;
  }
  if (scrolls == 0) return out + *Paint(state_, target, cursorColumn, cursorRow, size, true) + Bells(bells);

  // The model scrolled: whichever is shorter, the terminal scrolling too
  // and then the cells that still differ, or every changed cell.
  scrolled_ = state_;
  std::optional<std::string> frame = Scroll(scrolled_, scrolls, size);
  if (frame) *frame += *Paint(scrolled_, target, cursorColumn, cursorRow, size, true);
  // Every changed cell is a long frame after a scroll: given up once it is
  // no shorter (at once where there are more of them than the scrolled
  // frame has bytes, since each takes one at least), and then the scrolled
  // state is the one that holds.
  const std::size_t shorterThan = frame ? frame->size() : std::string::npos;
  std::optional<std::string> changedCells;
  if (CellsToPaint(state_, target, size, shorterThan) < shorterThan) {
    changedCells = Paint(state_, target, cursorColumn, cursorRow, size, false, shorterThan);
  }
  if (changedCells) return out + *changedCells + Bells(bells);
  std::swap(state_, scrolled_);
  return out + *frame + Bells(bells);
}

std::string FrameBuilder::Plain() {
  std::string out = SetLook(state_, TerminalLook{});
  out += CharacterSet(state_, false);
  return out;
}

std::string FrameBuilder::Bells(int bells) const {
  std::string out;
  for (int i = 0; i < bells; ++i) out += controls_.ringBell;
  return out;
}

void FrameBuilder::TakeModel(const Screen& screen, int scrolls) {
  // The rows a scroll moved are compared where they went.
  int keptRows = Screen::Rows;
  if (modelTaken_ && scrolls > 0 && scrolls < Screen::Rows) {
    const int moved = scrolls * Screen::Columns;
    std::move(model_.begin() + moved, model_.end(), model_.begin());
    std::move(target_.begin() + moved, target_.end(), target_.begin());
    keptRows -= scrolls;
  }
  Cell last = screen.At(1, 1);
  Shown lastShown = Show(last);
  for (int row = 1; row <= Screen::Rows; ++row) {
    const Cell* cells = &screen.At(1, row);
    Cell* kept = &model_[Index(1, row)];
    const bool changed =
        !modelTaken_ || row > keptRows || std::memcmp(cells, kept, Screen::Columns * sizeof(Cell)) != 0;
    changedRows_[row - 1] = changed;
    if (!changed) continue;
    std::copy(cells, cells + Screen::Columns, kept);
    for (int column = 1; column <= Screen::Columns; ++column) {
      // Most cells are as the one before them (a blank run, a line of text).
      const Cell& cell = cells[column - 1];
      if (!(cell == last)) {
        last = cell;
        lastShown = Show(cell);
      }
      target_[Index(column, row)] = lastShown;
    }
  }
  modelTaken_ = true;
}

FrameBuilder::Shown FrameBuilder::Show(const Cell& cell) const {
  const Attribute& a = cell.attribute;
  const int text = a.text == Attribute::StartupColour ? 16 : a.text & 15;
  const int background = a.background == Attribute::StartupColour ? 8 : a.background & 7;
  return Shown{sameGlyph_[cell.code], looks_[a.blink ? 1 : 0][text][background]};
}

std::optional<std::string> FrameBuilder::Paint(State& state, const Picture& target, int cursorColumn,
                                               int cursorRow, TerminalSize size, bool onlyChangedRows,
                                               std::size_t shorterThan) const {
  // Such a terminal would scroll on writing the last cell: that one cell
  // is inserted where the terminal can insert, else left as it is.
  const bool lastCellScrolls = LastCellScrolls(size);
  std::string out;
  for (int row = 1; row <= Screen::Rows; ++row) {
    if (onlyChangedRows && !changedRows_[row - 1]) continue;
    for (int column = 1; column <= Screen::Columns; ++column) {
      const int index = Index(column, row);
      if (LooksAlike(state.cells[index], target[index])) continue;
      if (lastCellScrolls && index == Cells - 1) {
        if (!CanInsert()) continue;
        WriteLastCellByInserting(state, target, out);
      } else {
        out += MoveTo(state, target, column, row);
        Write(state, target[index], out);
      }
      if (out.size() >= shorterThan) return std::nullopt;
    }
  }
  out += MoveTo(state, target, cursorColumn, cursorRow);
  if (out.size() >= shorterThan) return std::nullopt;
  return out;
}

std::size_t FrameBuilder::CellsToPaint(const State& state, const Picture& target, TerminalSize size,
                                       std::size_t enough) const {
  const int cells = LastCellScrolls(size) && !CanInsert() ? Cells - 1 : Cells;
  std::size_t count = 0;
  for (int index = 0; index < cells && count < enough; ++index) {
    if (!LooksAlike(state.cells[index], target[index])) ++count;
  }
  return count;
}

std::optional<std::string> FrameBuilder::Scroll(State& state, int scrolls, TerminalSize size) const {
  // A terminal of more rows would scroll those too.
  if (scrolls >= Screen::Rows || size.rows != Screen::Rows) return std::nullopt;
  std::optional<std::string> scroll;
  KeepShorter(scroll, Repeated(controls_.scrollUp, scrolls));
  KeepShorter(scroll, Counted(scrollBy_, scrolls));
  if (!scroll) return std::nullopt;

  std::string out;
  // Without back-colour erase the new lines are meant to come in the
  // terminal's own background; with the current one at that, they do
  // whatever the terminal really does.
  if (!controls_.erasesInBackground && state.look->background != -1) {
    TerminalLook look = *state.look;
    look.background = -1;
    out += SetLook(state, look);
  }
  out += MoveTo(state, state.cells, state.column > 0 ? state.column : 1, Screen::Rows);
  out += *scroll;
  const auto firstKept = state.cells.begin() + scrolls * Screen::Columns;
  std::move(firstKept, state.cells.end(), state.cells.begin());
  const Shown newLine{Blank, TerminalLook{-1, state.look->background, false, false}};
  std::fill(state.cells.end() - scrolls * Screen::Columns, state.cells.end(), newLine);
  return out;
}

bool FrameBuilder::LooksAlike(const Shown& shown, const Shown& wanted) const {
  if (shown.glyph != wanted.glyph) return false;
  if (wanted.glyph == Blank) return shown.look.background == wanted.look.background;
  return shown.look == wanted.look;
}

TerminalLook FrameBuilder::LookToWrite(const Shown& cell, const std::optional<TerminalLook>& current) const {
  if (cell.glyph != Blank || !current) return cell.look;
  TerminalLook look = *current;
  look.background = cell.look.background;
  return look;
}

std::string FrameBuilder::SetLook(State& state, const TerminalLook& look) const {
  if (state.look == look) return "";
  // From plain modes...
  Sending fromPlain{controls_.plain, TerminalLook{}, true};
  if (!plainResetsColours_) SendDefaultColours(fromPlain);
  SendModes(fromPlain, look);
  SendColours(fromPlain, look);
  Sending best = std::move(fromPlain);
  // ...or from the modes set now, where only sgr0 turns bold and blink off.
  if (state.look && !(state.look->bold && !look.bold) && !(state.look->blink && !look.blink)) {
    Sending change{"", *state.look, false};
    SendModes(change, look);
    SendColours(change, look);
    if (change.look == look && change.bytes.size() < best.bytes.size()) best = std::move(change);
  }
  state.look = best.look;
  if (best.fromPlain) {
    // sgr0 may leave the alternate characters on unless it holds rmacs.
    if (plainEndsAlternate_) state.alternate = false;
    if (state.alternate != false) state.alternate.reset();
  }
  return std::move(best.bytes);
}

std::string FrameBuilder::CharacterSet(State& state, bool alternate) const {
  if (!usesAlternate_ || state.alternate == alternate) return "";
  state.alternate = alternate;
  return alternate ? controls_.alternateCharacters : controls_.normalCharacters;
}

void FrameBuilder::SendModes(Sending& sending, const TerminalLook& look) const {
  if (look.bold && !sending.look.bold) {
    sending.bytes += controls_.bold;
    sending.look.bold = true;
  }
  if (look.blink && !sending.look.blink) {
    sending.bytes += controls_.blink;
    sending.look.blink = true;
  }
}

void FrameBuilder::SendColours(Sending& sending, const TerminalLook& look) const {
  TerminalLook& shown = sending.look;
  if ((look.text < 0 && shown.text >= 0) || (look.background < 0 && shown.background >= 0)) {
    SendDefaultColours(sending);
  }
  if (look.text != shown.text) {
    sending.bytes += Counted(textColours_, look.text).value_or("");
    if (textColourResets_) shown = TerminalLook{};
    shown.text = look.text;
  }
  if (look.background != shown.background) {
    sending.bytes += Counted(backgroundColours_, look.background).value_or("");
    if (backgroundColourResets_) shown = TerminalLook{};
    shown.background = look.background;
  }
  // What a colour control turned off goes out again after it.
  SendModes(sending, look);
}

void FrameBuilder::SendDefaultColours(Sending& sending) const {
  if (controls_.defaultColours.empty()) return;
  sending.bytes += controls_.defaultColours;
  if (defaultColoursReset_) sending.look = TerminalLook{};
  sending.look.text = sending.look.background = -1;
}

std::string FrameBuilder::MoveTo(State& state, const Picture& target, int column, int row) const {
  if (state.column == column && state.row == row) return "";
  std::optional<std::string> best;
  KeepShorter(best, Counted(addresses_, Index(column, row)));
  if (state.column > 0) {
    const std::optional<std::string> vertical = Vertical(state.row, row);
    const std::optional<std::string> horizontal = Horizontal(state, target, state.column, column, row);
    if (vertical && horizontal) KeepShorter(best, *vertical + *horizontal);
  }
  state.column = column;
  state.row = row;
  return best.value_or("");
}

std::optional<std::string> FrameBuilder::Vertical(int from, int to) const {
  if (from == to) return "";
  std::optional<std::string> best;
  if (to > from) {
    KeepShorter(best, Repeated(controls_.cursorDown, to - from));
    KeepShorter(best, Counted(downBy_, to - from));
  } else {
    KeepShorter(best, Repeated(controls_.cursorUp, from - to));
    KeepShorter(best, Counted(upBy_, from - to));
  }
  return best;
}

std::optional<std::string> FrameBuilder::Horizontal(const State& state, const Picture& target, int from, int to,
                                                    int row) const {
  if (from == to) return "";
  std::optional<std::string> best;
  if (to > from) {
    KeepShorter(best, Repeated(controls_.cursorRight, to - from));
    KeepShorter(best, Counted(rightBy_, to - from));
    KeepShorter(best, Rewritten(state, target, from, to, row));
  } else {
    KeepShorter(best, Repeated(controls_.cursorLeft, from - to));
    KeepShorter(best, Counted(leftBy_, from - to));
  }
  if (from != 1 && !controls_.carriageReturn.empty()) {
    if (std::optional<std::string> rest = Horizontal(state, target, 1, to, row)) {
      KeepShorter(best, controls_.carriageReturn + *rest);
    }
  }
  return best;
}

std::optional<std::string> FrameBuilder::Rewritten(const State& state, const Picture& target, int from, int to,
                                                   int row) const {
  if (!state.look || to - from > LongestRun) return std::nullopt;
  std::string out;
  for (int column = from; column < to; ++column) {
    const Shown& wanted = target[Index(column, row)];
    if (!LooksAlike(state.cells[Index(column, row)], wanted) || !LooksAlike(Shown{wanted.glyph, *state.look}, wanted)) {
      return std::nullopt;
    }
    if (usesAlternate_ && state.alternate != glyphs_[wanted.glyph].alternate) return std::nullopt;
    out += glyphs_[wanted.glyph].bytes;
  }
  return out;
}

bool FrameBuilder::LastCellScrolls(TerminalSize size) const {
  return controls_.lastCellScrolls && size.columns == Screen::Columns && size.rows == Screen::Rows;
}

bool FrameBuilder::CanInsert() const {
  return (!controls_.insertMode.empty() && !controls_.endInsertMode.empty()) || !insertOne_.empty();
}

void FrameBuilder::WriteLastCellByInserting(State& state, const Picture& target, std::string& out) const {
  // The last cell's glyph written in the cell before it, then that cell's
  // own glyph inserted in front, which pushes the first into the corner.
  const Shown corner = target[Cells - 1];
  const Shown before = target[Cells - 2];
  out += MoveTo(state, target, Screen::Columns - 1, Screen::Rows);
  Write(state, corner, out);
  out += MoveTo(state, target, Screen::Columns - 1, Screen::Rows);
  out += SetLook(state, LookToWrite(before, state.look));
  out += CharacterSet(state, glyphs_[before.glyph].alternate);
  if (!controls_.insertMode.empty() && !controls_.endInsertMode.empty()) {
    out += controls_.insertMode + glyphs_[before.glyph].bytes + controls_.endInsertMode;
  } else {
    out += insertOne_ + glyphs_[before.glyph].bytes;
  }
  state.cells[Cells - 1] = state.cells[Cells - 2];
  state.cells[Cells - 2] = Shown{before.glyph, *state.look};
  // Terminals differ on the cursor after an insert at the margin.
  state.column = state.row = 0;
}

void FrameBuilder::Write(State& state, const Shown& cell, std::string& out) const {
  out += SetLook(state, LookToWrite(cell, state.look));
  out += CharacterSet(state, glyphs_[cell.glyph].alternate);
  out += glyphs_[cell.glyph].bytes;
  state.cells[Index(state.column, state.row)] = Shown{cell.glyph, *state.look};
  if (state.column < Screen::Columns) {
    ++state.column;
  } else {
    // At the right margin the cursor waits to wrap, a state terminals treat differently.
    state.column = state.row = 0;
  }
}
