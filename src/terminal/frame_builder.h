// The bytes that bring a terminal from the frame it shows to the next one:
// only the cells that changed, the cursor moved only where it is not
// already and by the shortest sequence, colours set only when they change,
// and a scroll of the whole screen sent as the terminal's own scroll. It
// knows the terminal only by its control strings, so it runs without one.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/screen.h"
#include "terminal/terminal_glyphs.h"

// How a cell's colours show on the terminal: terminal colour numbers
// (-1 = the terminal's own default) and the bold and blink modes.
struct TerminalLook {
  short text = -1;
  short background = -1;
  bool bold = false;
  bool blink = false;
  bool operator==(const TerminalLook&) const = default;
};

// The terminal's control strings as its description gives them, without
// padding; an empty string is a control the terminal lacks. Parameters
// are terminfo's: cursorAddress takes row and column from 0.
struct TerminalControls {
  std::string cursorAddress;            // cup
  std::string cursorRight, cursorRightBy;  // cuf1, cuf
  std::string cursorLeft, cursorLeftBy;    // cub1, cub
  std::string cursorDown, cursorDownBy;    // cud1, cud
  std::string cursorUp, cursorUpBy;        // cuu1, cuu
  std::string carriageReturn;           // cr
  std::string scrollUp, scrollUpBy;     // ind, indn: sent with the cursor on the bottom row
  std::string clearScreen;              // clear: blank in the current background, cursor home
  std::string plain;                    // sgr0
  std::string defaultColours;           // op
  std::string textColour, backgroundColour;  // setaf, setab
  std::string bold, blink;
  std::string ringBell;                 // bel, else flash
  std::string insertMode, endInsertMode;  // smir, rmir
  std::string insertCharacter, insertCharacters;  // ich1, ich
  std::string alternateCharacters, normalCharacters;  // smacs, rmacs
  std::string enableAlternate;          // enacs
  bool erasesInBackground = false;      // bce: a scroll's new line takes the current background
  bool lastCellScrolls = false;         // am without xenl: writing the bottom-right cell scrolls
  bool alternateScreen = false;         // smcup and rmcup: the frames go to a screen of their own
};

struct TerminalSize {
  int columns;
  int rows;
  bool operator==(const TerminalSize&) const = default;
};

class FrameBuilder {
 public:
  using LookOf = std::function<TerminalLook(const Attribute&)>;

  // glyphs: what each code is sent as. lookOf maps the model's colours to
  // the terminal's; it is asked once for each attribute.
  FrameBuilder(TerminalControls controls, const TerminalGlyphs& glyphs, const LookOf& lookOf);

  // The terminal's screen, cursor and modes are not known (at the start,
  // after another writer, after a stop): the next frame repaints it all.
  void Forget();
  // The bytes that show `screen`, and ring `bells` after it. `scrolls` is how
  // often the model scrolled as a whole since the last frame.
  std::string Frame(const Screen& screen, int scrolls, int bells, TerminalSize size);
  // The bytes that set the modes back to plain, for a writer that assumes them.
  std::string Plain();
  // The screen as lines of text in its colours, for the terminal's normal
  // screen once the program has gone, which is in plain modes: no cursor
  // moves, each line back to plain before its end, and only the rows and
  // cells that show something. Without an alternate screen the frames were
  // drawn on the normal one, which is cleared first.
  std::string LastScreen(const Screen& screen) const;

 private:
  static constexpr int Cells = Screen::Columns * Screen::Rows;
  static constexpr std::uint8_t Blank = ' ';
  // What a cell shows: its glyph (the lowest code that looks the same) and look.
  struct Shown {
    std::uint8_t glyph = ' ';
    TerminalLook look;
    bool operator==(const Shown&) const = default;
  };
  // Cells row by row; held on the heap, so a state is handed on without copying.
  using Picture = std::vector<Shown>;
  // What the terminal shows, as far as it is known.
  struct State {
    Picture cells = Picture(Cells);
    int column = 0;  // the cursor, 1-based; 0 = not known
    int row = 0;
    std::optional<TerminalLook> look;  // the modes last set; none = not known
    std::optional<bool> alternate;     // the alternate characters are on; none = not known
  };

  static constexpr int Index(int column, int row) { return (row - 1) * Screen::Columns + column - 1; }
  // The model's rows that changed since the last frame (after its scrolls), taken into target_.
  void TakeModel(const Screen& screen, int scrolls);
  Shown Show(const Cell& cell) const;
  // The changed cells painted over the state (only on the model's changed
  // rows, where the terminal moved its rows as the model did), then the cursor put in its place; none
  // once it would be no shorter than `shorterThan`.
  std::optional<std::string> Paint(State& state, const Picture& target, int cursorColumn, int cursorRow,
                                   TerminalSize size, bool onlyChangedRows,
                                   std::size_t shorterThan = std::string::npos) const;
  // How many cells Paint would write for the whole screen, counted up to `enough`.
  std::size_t CellsToPaint(const State& state, const Picture& target, TerminalSize size, std::size_t enough) const;
  // The terminal's own scroll, applied to the state; none where it cannot scroll the model's screen alone.
  std::optional<std::string> Scroll(State& state, int scrolls, TerminalSize size) const;
  std::string Bells(int bells) const;

  bool LooksAlike(const Shown& shown, const Shown& wanted) const;
  // The modes a cell can be written in from these: a blank needs only its background.
  TerminalLook LookToWrite(const Shown& cell, const std::optional<TerminalLook>& current) const;
  std::string SetLook(State& state, const TerminalLook& look) const;
  // Controls on their way out, and the look the terminal shows after them.
  struct Sending {
    std::string bytes;
    TerminalLook look;
    bool fromPlain;  // sgr0 first
  };
  // Each control sent is applied to the look as far as it reaches: a colour
  // control that resets the modes takes bold and blink with it.
  void SendModes(Sending& sending, const TerminalLook& look) const;
  void SendColours(Sending& sending, const TerminalLook& look) const;
  void SendDefaultColours(Sending& sending) const;
  // The switch to the alternate characters or back, where it is needed.
  std::string CharacterSet(State& state, bool alternate) const;
  std::string MoveTo(State& state, const Picture& target, int column, int row) const;
  std::optional<std::string> Vertical(int from, int to) const;
  std::optional<std::string> Horizontal(const State& state, const Picture& target, int from, int to,
                                        int row) const;
  // Moving right by writing again what the cells on the way already show.
  std::optional<std::string> Rewritten(const State& state, const Picture& target, int from, int to,
                                       int row) const;
  void Write(State& state, const Shown& cell, std::string& out) const;
  // The bottom-right cell on a terminal that scrolls when it is written.
  bool LastCellScrolls(TerminalSize size) const;
  bool CanInsert() const;
  void WriteLastCellByInserting(State& state, const Picture& target, std::string& out) const;

  TerminalControls controls_;
  // The controls with a count, for each count a frame can need: "" where the terminal lacks one.
  std::array<std::string, Cells> addresses_;  // cup, by cell
  std::vector<std::string> rightBy_, leftBy_, downBy_, upBy_, scrollBy_;
  std::vector<std::string> textColours_, backgroundColours_;
  bool plainResetsColours_;                 // sgr0 is the standard reset, which clears the colours too
  bool defaultColoursReset_;                // op, setaf, setab reset the modes as well (op is ESC [ m, say)
  bool textColourResets_;
  bool backgroundColourResets_;
  std::string insertOne_;                   // ich1, else ich with 1; "" where the terminal has neither
  TerminalGlyphs glyphs_;                   // what each code sends
  bool usesAlternate_;                      // some glyph goes out in the alternate characters
  bool plainEndsAlternate_;                 // sgr0 holds rmacs
  std::array<std::uint8_t, 256> sameGlyph_;   // the lowest code that sends the same
  // The look of every attribute: by blink, text colour (16 = start-up), background (8 = start-up).
  std::array<std::array<std::array<TerminalLook, 9>, 17>, 2> looks_;
  State state_;
  State scrolled_;  // the state a frame tries the terminal's scroll in, kept so that no frame allocates one
  // The frame being built: the model's cells and how they show, row by row
  // as they change, since comparing is cheaper than working out looks.
  std::array<Cell, Cells> model_;
  bool modelTaken_ = false;
  Picture target_ = Picture(Cells);
  std::array<bool, Screen::Rows> changedRows_{};
  bool known_ = false;  // state_ is what the terminal shows
};
