/*
 * Turns the terminfo entry that curses has loaded into the strings and flags the frames are built
 * from. Most strings pass through ControlNamed, which drops padding marks; the acsc pairs are
 * handed on as they stand, and RestoreSequence gives tputs the raw capabilities, because it needs
 * the marks to work out the padding. The lookups read curses' current terminal, so curses must
 * have set one up before they are called.
 */
#include "terminal/terminal_capabilities.h"

#include <curses.h>
#include <term.h>

#include <cstring>

namespace {

// Terminfo marks a missing capability with a null pointer, and one
// cancelled in the description with -1.
bool Has(const char* capability) {
  return capability != nullptr && capability != reinterpret_cast<const char*>(-1);
}

// A global, because tputs accepts a bare function pointer and has no argument for a destination.
// It must point at a live string whenever CollectByte can run.
std::string* tputsOutput = nullptr;  // where CollectByte keeps what tputs writes

int CollectByte(int byte) {
  tputsOutput->push_back(static_cast<char>(byte));
  return byte;
}

}  // namespace

// Padding only delays terminals on slow lines, so it is left out.
std::string ControlNamed(const char* name) {
  const char* value = tigetstr(name);
  if (!Has(value)) return "";
  std::string control;
  for (const char* c = value; *c != '\0'; ++c) {
    // With "ESC [ H $<50>" the jump to '>' and the loop's own step pass the whole mark, leaving
    // ESC [ H. A "$<" that is never closed is kept as ordinary text.
    const char* end = c[0] == '$' && c[1] == '<' ? std::strchr(c, '>') : nullptr;
    if (end != nullptr) {
      c = end;
    } else {
      control += *c;
    }
  }
  return control;
}

bool CanAddressCursor() { return Has(cursor_address); }

bool TakesNumbersOnly(std::string_view control, int count) {
  // Stepping by two passes the operator as well, so the second half of "%%" is not taken for the
  // start of another one. A control without '%', an empty one included, fits.
  for (std::size_t at = control.find('%'); at != std::string_view::npos; at = control.find('%', at + 2)) {
    if (at + 1 >= control.size()) return false;
    const char op = control[at + 1];
    if (op == 's' || op == 'l') return false;
    // Parameters are a single digit from 1 up to `count`: with a count of 2, "%p2" passes and
    // "%p3" is refused, as is a "%p" at the very end.
    if (op == 'p' && (at + 2 >= control.size() || control[at + 2] < '1' || control[at + 2] > '0' + count)) return false;
  }
  return true;
}

std::optional<std::string> UnfitNumberedControl() {
  // What the frames format, and how many numbers each is given.
  const struct {
    const char* name;
    int numbers;
  } numbered[] = {{"cup", 2},  {"cuf", 1}, {"cub", 1},   {"cud", 1},  {"cuu", 1},
                  {"indn", 1}, {"ich", 1}, {"setaf", 1}, {"setab", 1}};
  for (const auto& control : numbered) {
    // A control the terminal lacks comes back empty and so passes: only one that is present with
    // other parameters is reported.
    if (!TakesNumbersOnly(ControlNamed(control.name), control.numbers)) return control.name;
  }
  return std::nullopt;
}

TerminalControls ReadTerminalControls(bool colours) {
  TerminalControls controls;
  controls.cursorAddress = ControlNamed("cup");
  controls.cursorRight = ControlNamed("cuf1");
  controls.cursorRightBy = ControlNamed("cuf");
  controls.cursorLeft = ControlNamed("cub1");
  controls.cursorLeftBy = ControlNamed("cub");
  controls.cursorDown = ControlNamed("cud1");
  controls.cursorDownBy = ControlNamed("cud");
  controls.cursorUp = ControlNamed("cuu1");
  controls.cursorUpBy = ControlNamed("cuu");
  controls.carriageReturn = ControlNamed("cr");
  controls.scrollUp = ControlNamed("ind");
  controls.scrollUpBy = ControlNamed("indn");
  controls.clearScreen = ControlNamed("clear");
  controls.plain = ControlNamed("sgr0");
  if (colours) {
    controls.defaultColours = ControlNamed("op");
    controls.textColour = ControlNamed("setaf");
    controls.backgroundColour = ControlNamed("setab");
  }
  controls.bold = ControlNamed("bold");
  controls.blink = ControlNamed("blink");
  controls.insertMode = ControlNamed("smir");
  controls.endInsertMode = ControlNamed("rmir");
  controls.insertCharacter = ControlNamed("ich1");
  controls.insertCharacters = ControlNamed("ich");
  controls.alternateCharacters = ControlNamed("smacs");
  controls.normalCharacters = ControlNamed("rmacs");
  controls.enableAlternate = ControlNamed("enacs");
  controls.ringBell = ControlNamed("bel");
  // A terminal with no audible bell flashes its screen instead, where it can.
  if (controls.ringBell.empty()) controls.ringBell = ControlNamed("flash");
  // tigetflag gives 0 for an absent flag and -1 for a name that is no flag, so only a positive
  // result counts as yes.
  controls.erasesInBackground = tigetflag("bce") > 0;
  // With am the cursor wraps after the last column, which in the bottom row scrolls the screen.
  // Under xenl the wrap is held back, so filling the last cell is harmless there.
  controls.lastCellScrolls = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
  controls.alternateScreen = !ControlNamed("smcup").empty() && !ControlNamed("rmcup").empty();
  return controls;
}

std::string AlternateCharacterPairs() {
  const char* pairs = tigetstr("acsc");
  if (!Has(pairs) || ControlNamed("smacs").empty() || ControlNamed("rmacs").empty()) return "";
  return pairs;
}

std::string RestoreSequence() {
  // The alternate characters too, where sgr0 leaves them on (ESC [ m and SO
  // on xterm-color): outside UTF-8 the frames use them.
  const std::string alternateEnd = ControlNamed("rmacs");
  // Where rmacs is missing, the search for an empty string succeeds at once, so nothing extra is
  // sent.
  const bool plainEndsAlternate = ControlNamed("sgr0").find(alternateEnd) != std::string::npos;
  char* alternateOff = plainEndsAlternate ? nullptr : exit_alt_charset_mode;
  std::string sequence;
  tputsOutput = &sequence;
  for (const char* capability :
       {exit_attribute_mode, alternateOff, orig_pair, keypad_local, cursor_normal, exit_ca_mode}) {
    // The 1 is the number of lines affected, which tputs multiplies into proportional padding.
    // Missing capabilities, and alternateOff when it was set to null, are passed over.
    if (Has(capability)) tputs(capability, 1, CollectByte);
  }
  // `sequence` is local, so the pointer must not outlive this call.
  tputsOutput = nullptr;
  return sequence;
}
