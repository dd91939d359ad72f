#include "frame_oracle.h"

#include <curses.h>
#include <fcntl.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "console/screen.h"
#include "terminal/terminal_capabilities.h"
#include "emulated_terminal.h"
#include "screen_changes.h"

namespace {

// How a cell of the model should show on the entry's terminal: as the
// program maps its colours, less what the entry cannot show.
EmulatedCell Expected(const TerminalEntry& entry, const TerminalGlyphs& glyphs, const Cell& cell) {
  TerminalLook look = TerminalLookOf(cell.attribute, entry.colours);
  const TerminalControls& c = entry.controls;
  if (c.textColour.empty()) look.text = -1;
  if (c.backgroundColour.empty()) look.background = -1;
  return EmulatedCell{glyphs[cell.code].shows, look.text, look.background, look.bold && !c.bold.empty(),
                      look.blink && !c.blink.empty()};
}

std::string Where(int column, int row) { return "(" + std::to_string(column) + ", " + std::to_string(row) + ")"; }

std::string Described(const EmulatedCell& cell) {
  return "U+" + std::to_string(static_cast<unsigned>(cell.glyph)) + " text " + std::to_string(cell.text) +
         " background " + std::to_string(cell.background) + (cell.bold ? " bold" : "") + (cell.blink ? " blink" : "");
}

// A blank shows only its background; anything else shows all of its look.
bool Shows(const EmulatedCell& shown, const EmulatedCell& wanted) {
  if (shown.glyph != wanted.glyph || shown.background != wanted.background) return false;
  if (wanted.glyph == U' ') return true;
  return shown.text == wanted.text && shown.bold == wanted.bold && shown.blink == wanted.blink;
}

// A terminal that scrolls when its bottom-right cell is written, and cannot
// insert one, is never given that cell.
bool CornerLeft(const TerminalControls& c) {
  const bool inserts = (!c.insertMode.empty() && !c.endInsertMode.empty()) || !c.insertCharacter.empty() ||
                       !c.insertCharacters.empty();
  return c.lastCellScrolls && !inserts;
}

std::string CompareScreens(const TerminalEntry& entry, const TerminalGlyphs& glyphs, const EmulatedTerminal& terminal,
                           const Screen& screen) {
  const bool cornerLeft = CornerLeft(entry.controls);
  for (int row = 1; row <= Screen::Rows; ++row) {
    for (int column = 1; column <= Screen::Columns; ++column) {
      if (cornerLeft && column == Screen::Columns && row == Screen::Rows) continue;
      const EmulatedCell wanted = Expected(entry, glyphs, screen.At(column, row));
      const EmulatedCell shown = terminal.At(column, row);
      if (!Shows(shown, wanted)) {
        return "cell " + Where(column, row) + " shows " + Described(shown) + ", not " + Described(wanted);
      }
    }
  }
  if (terminal.CursorColumn() != screen.CursorColumn() || terminal.CursorRow() != screen.CursorRow()) {
    return "the cursor is at " + Where(terminal.CursorColumn(), terminal.CursorRow()) + ", not " +
           Where(screen.CursorColumn(), screen.CursorRow());
  }
  return "";
}

// The last screen keeps every cell with text where the model had it, in its
// look, and blanks elsewhere, from the top of the screen; all 25 lines of
// it leave the cursor below them, so the top one scrolls away.
std::string CompareLastScreen(const TerminalEntry& entry, const TerminalGlyphs& glyphs,
                              const EmulatedTerminal& terminal, const Screen& screen, int lineCount) {
  const int scrolled = std::max(0, lineCount - (Screen::Rows - 1));
  for (int row = 1; row + scrolled <= Screen::Rows; ++row) {
    for (int column = 1; column <= Screen::Columns; ++column) {
      const EmulatedCell wanted = Expected(entry, glyphs, screen.At(column, row + scrolled));
      const EmulatedCell shown = terminal.At(column, row);
      const bool right = wanted.glyph == U' ' ? shown.glyph == U' ' : Shows(shown, wanted);
      if (!right) {
        return "the last screen's cell " + Where(column, row) + " shows " + Described(shown) + ", not " +
               Described(wanted);
      }
    }
  }
  return "";
}

}  // namespace

std::optional<TerminalEntry> ReadTerminalEntry(const std::string& name) {
  // Curses wants a descriptor to ask for the size; the emulator's is fixed.
  static const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  int status = 0;
  if (setupterm(name.c_str(), nowhere, &status) != OK) return std::nullopt;
  TerminalEntry entry;
  entry.name = name;
  const int colourCount = tigetnum("colors");
  entry.colours.colours = std::max(colourCount, 0);
  // As curses decides it: the default colours need a control to go back to them.
  entry.colours.defaultColours = !ControlNamed("op").empty() || !ControlNamed("oc").empty();
  entry.controls = ReadTerminalControls(entry.colours.colours > 0);
  entry.alternatePairs = AlternateCharacterPairs();
  entry.enter = ControlNamed("smcup");
  const std::string bottomLeft = tiparm(ControlNamed("cup").c_str(), Screen::Rows - 1, 0);
  entry.leave = bottomLeft + ControlNamed("rmcup");
  del_curterm(cur_term);
  return entry;
}

TerminalEntry WithoutInsertion(TerminalEntry entry) {
  entry.name += " without insertion";
  TerminalControls& c = entry.controls;
  c.insertMode = c.endInsertMode = c.insertCharacter = c.insertCharacters = "";
  return entry;
}

std::string FirstDifference(const TerminalEntry& entry, const std::string& codeset, std::string_view script) {
  const ColourAbilities colours = entry.colours;
  const TerminalGlyphs glyphs = GlyphsFor(codeset, entry.alternatePairs);
  FrameBuilder frames(entry.controls, glyphs, [colours](const Attribute& a) { return TerminalLookOf(a, colours); });
  EmulatedTerminal terminal(codeset);
  terminal.Feed(entry.enter);
  Screen screen;
  ScreenChanges changes(script);
  int frame = 0;
  int bells = 0;
  while (changes.NextFrame(screen)) {
    ++frame;
    const int rung = screen.TakeBells();
    terminal.Feed(frames.Frame(screen, screen.TakeScrolls(), rung, TerminalSize{Screen::Columns, Screen::Rows}));
    std::string difference = CompareScreens(entry, glyphs, terminal, screen);
    bells += entry.controls.ringBell.empty() ? 0 : rung;
    if (difference.empty() && terminal.Bells() != bells) {
      difference = std::to_string(terminal.Bells()) + " bells rung, not " + std::to_string(bells);
    }
    if (!difference.empty()) return entry.name + ", frame " + std::to_string(frame) + ": " + difference;
  }
  terminal.Feed(frames.Plain() + entry.leave);
  // Curses has given the terminal its modes back: each line end goes out as a return and a line feed.
  std::string lastScreen;
  int lineCount = 0;
  for (char c : frames.LastScreen(screen)) {
    lastScreen += c == '\n' ? std::string("\r\n") : std::string(1, c);
    lineCount += c == '\n' ? 1 : 0;
  }
  terminal.Feed(lastScreen);
  const std::string difference = CompareLastScreen(entry, glyphs, terminal, screen, lineCount);
  return difference.empty() ? "" : entry.name + ": " + difference;
}
