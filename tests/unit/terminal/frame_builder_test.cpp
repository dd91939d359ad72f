#include "terminal/frame_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "console/cp437_glyphs.h"

namespace {

// An ANSI terminal as terminfo describes one.
TerminalControls AnsiControls() {
  TerminalControls c;
  c.cursorAddress = "\033[%i%p1%d;%p2%dH";
  c.cursorRight = "\033[C";
  c.cursorRightBy = "\033[%p1%dC";
  c.cursorLeft = "\b";
  c.cursorLeftBy = "\033[%p1%dD";
  c.cursorDown = "\n";
  c.cursorDownBy = "\033[%p1%dB";
  c.cursorUp = "\033[A";
  c.cursorUpBy = "\033[%p1%dA";
  c.carriageReturn = "\r";
  c.scrollUp = "\n";
  c.scrollUpBy = "\033[%p1%dS";
  c.clearScreen = "\033[H\033[2J";
  c.plain = "\033[m";
  c.defaultColours = "\033[39;49m";
  c.textColour = "\033[3%p1%dm";
  c.backgroundColour = "\033[4%p1%dm";
  c.bold = "\033[1m";
  c.blink = "\033[5m";
  c.ringBell = "\a";
  c.alternateCharacters = "\033(0";
  c.normalCharacters = "\033(B";
  c.erasesInBackground = true;
  c.alternateScreen = true;
  return c;
}

const TerminalGlyphs& Unicode() {
  static const TerminalGlyphs glyphs = GlyphsFor("UTF-8", "");
  return glyphs;
}

// DOS colour n is terminal colour n here, bright as bold: easy to read in the bytes.
TerminalLook TestLook(const Attribute& a) {
  TerminalLook look;
  if (a.text != Attribute::StartupColour) {
    look.text = static_cast<short>(a.text & 7);
    look.bold = a.text >= 8;
  }
  if (a.background != Attribute::StartupColour) look.background = a.background;
  look.blink = a.blink;
  return look;
}

constexpr TerminalSize Standard{80, 25};

void WriteAt(Screen& screen, int column, int row, const std::string& text) {
  screen.MoveCursor(column, row);
  screen.Write(text);
}

// What is drawn on a screen, and the bytes expected for it.
struct ScreenCase {
  const char* what;
  std::function<void(Screen&)> draw;
  std::string expected;
};

std::string SendTwice(FrameBuilder& builder, const Screen& before, const Screen& after, int scrolls = 0,
                      TerminalSize size = Standard) {
  builder.Frame(before, 0, 0, size);
  return builder.Frame(after, scrolls, 0, size);
}

TEST(FrameBuilderTest, FirstFrameResetsClearsAndPaintsWhatIsNotBlank) {
  FrameBuilder builder(AnsiControls(), Unicode(), TestLook);
  Screen screen;
  screen.Write("AB");
  screen.MoveCursor(1, 2);
  EXPECT_EQ(builder.Frame(screen, 0, 0, Standard), "\033[m\033[H\033[2JAB\n\r");
  EXPECT_EQ(builder.Frame(screen, 0, 0, Standard), "") << "nothing changed";

  // Forgotten (another writer has been at the terminal): all again.
  builder.Forget();
  EXPECT_EQ(builder.Frame(screen, 0, 0, Standard), "\033[m\033[H\033[2JAB\n\r");
}

// From a screen with "hello world" on row 5, the cursor at row 1: each
// change, and the fewest bytes that show it.
TEST(FrameBuilderTest, SendsOnlyTheChangedCellsWithTheShortestMovesAndModes) {
  const ScreenCase cases[] = {
      {"one cell", [](Screen& s) { WriteAt(s, 10, 8, "X"); }, "\033[8;10HX"},
      {"a gap rewritten, not jumped", [](Screen& s) { WriteAt(s, 1, 5, "H"); WriteAt(s, 3, 5, "L"); },
       "\n\n\n\nHeL"},
      {"a long gap jumped", [](Screen& s) { WriteAt(s, 10, 8, "X"); WriteAt(s, 20, 8, "Y"); }, "\033[8;10HX\033[9CY"},
      {"start of the next row", [](Screen& s) { WriteAt(s, 5, 8, "X"); WriteAt(s, 1, 9, "Y"); }, "\033[8;5HX\n\rY"},
      {"the cursor is not trusted past the last column",
       [](Screen& s) { WriteAt(s, 80, 8, "X"); WriteAt(s, 1, 9, "Y"); }, "\033[8;80HX\033[9;1HY"},
      {"the cursor put back where the model has it", [](Screen& s) { WriteAt(s, 3, 8, "X"); s.MoveCursor(1, 8); },
       "\033[8;3HX\r"},
      {"a colour set once for its run",
       [](Screen& s) { s.SetTextColour(1); WriteAt(s, 1, 8, "ab"); s.SetTextColour(2); s.Write("c"); },
       "\033[7B\033[31mab\033[32mc"},
      {"back to the default colour",
       [](Screen& s) { WriteAt(s, 2, 8, "b"); s.SetTextColour(1); WriteAt(s, 1, 8, "a"); },
       "\033[7B\033[31ma\033[mb\b"},
      {"bold off only by a reset",
       [](Screen& s) { s.SetTextColour(1); WriteAt(s, 2, 8, "b"); s.SetTextColour(9); WriteAt(s, 1, 8, "a"); },
       "\033[7B\033[1m\033[31ma\033[m\033[31mb\b"},
      {"a blank in another text colour shows nothing new",
       [](Screen& s) { s.SetTextColour(1); WriteAt(s, 1, 8, " "); s.MoveCursor(1, 1); }, ""},
      {"a blank needs only its background",
       [](Screen& s) { s.SetTextColour(1); s.SetBackgroundColour(4); WriteAt(s, 1, 8, " "); }, "\033[7B\033[44m "},
      {"codes 0 and 255 look blank",
       [](Screen& s) { WriteAt(s, 1, 8, std::string("\0\xFF", 2)); s.MoveCursor(1, 1); }, ""},
      {"a block glyph in UTF-8", [](Screen& s) { WriteAt(s, 1, 8, "\xDB"); }, "\033[7B\u2588"},
  };
  for (const ScreenCase& c : cases) {
    FrameBuilder builder(AnsiControls(), Unicode(), TestLook);
    Screen before;
    before.MoveCursor(1, 5);
    before.Write("hello world");
    before.MoveCursor(1, 1);
    Screen after = before;
    c.draw(after);
    EXPECT_EQ(SendTwice(builder, before, after), c.expected) << c.what;
  }
}

// Some descriptions' colour controls reset the modes too (op as ESC [ m,
// a setaf with a 0 in it): bold and blink go out again after them.
TEST(FrameBuilderTest, ModesAreSentAgainAfterAColourControlThatResetsThem) {
  const struct {
    const char* what;
    std::string TerminalControls::*control;
    const char* value;
    std::function<void(Screen&)> draw;
    std::string expected;
  } cases[] = {
      {"op that resets, for the default background", &TerminalControls::defaultColours, "\033[m",
       [](Screen& s) { s.SetTextColour(9); s.SetBackgroundColour(4); s.Write("a"); s.SetBackgroundColour(0); s.Write("b"); },
       "\033[1m\033[31m\033[44ma\033[m\033[1m\033[31mb"},
      {"setaf that resets", &TerminalControls::textColour, "\033[0;3%p1%dm",
       [](Screen& s) { s.SetTextColour(9); s.Write("a"); s.SetTextColour(10); s.Write("b"); },
       "\033[1m\033[0;31m\033[1ma\033[0;32m\033[1mb"},
      {"a colour number 0 is no reset", &TerminalControls::textColour, "\033[38;5;%p1%dm",
       [](Screen& s) { s.SetTextColour(9); s.Write("a"); s.SetTextColour(8); s.Write("b"); },
       "\033[1m\033[38;5;1ma\033[38;5;0mb"},
  };
  // DOS black shows as the terminal's own background, so a cell can go back to it.
  const auto blackIsDefault = [](const Attribute& a) {
    TerminalLook look = TestLook(a);
    if (look.background == 0) look.background = -1;
    return look;
  };
  for (const auto& c : cases) {
    TerminalControls controls = AnsiControls();
    controls.*c.control = c.value;
    FrameBuilder builder(controls, Unicode(), blackIsDefault);
    Screen before;
    Screen after;
    c.draw(after);
    after.MoveCursor(1, 1);
    EXPECT_EQ(SendTwice(builder, before, after), c.expected + "\r") << c.what;
  }
}

TEST(FrameBuilderTest, InAsciiGlyphsGoOutAsTheirStandIns) {
  FrameBuilder builder(AnsiControls(), GlyphsFor("ANSI_X3.4-1968", ""), TestLook);
  Screen before;
  Screen after;
  after.Write("\xDB");
  EXPECT_EQ(SendTwice(builder, before, after), std::string(1, Cp437AsciiGlyph(0xDB)));
}

// Out of a UTF-8 locale, boxes go out in the alternate characters: switched
// on for a run of them and off after it, on again after an sgr0 that turns
// them off, and set up by enacs in the first frame.
TEST(FrameBuilderTest, AlternateCharactersAreSwitchedOnForTheirRuns) {
  TerminalControls controls = AnsiControls();
  controls.enableAlternate = "\033)0";
  controls.plain = "\033(B\033[m";
  FrameBuilder builder(controls, GlyphsFor("ANSI_X3.4-1968", "qqxx"), TestLook);
  Screen screen;
  screen.Write("\xC4\xCD\xBA" "a");
  screen.SetTextColour(9);
  screen.Write("\xC4");
  screen.SetTextColour(1);
  screen.Write("\xC4");
  screen.MoveCursor(1, 2);
  EXPECT_EQ(builder.Frame(screen, 0, 0, Standard),
            "\033(B\033[m\033)0\033[H\033[2J\033(0qqx\033(Ba\033[1m\033[31m\033(0q\033(B\033[m\033[31m\033(0q\n\r");
  EXPECT_EQ(builder.Plain(), "\033(B\033[m");
}

// The bells are bytes of the frame, after its cells, so they go out in its one write.
TEST(FrameBuilderTest, BellsRingInTheFrameAfterItsCells) {
  FrameBuilder builder(AnsiControls(), Unicode(), TestLook);
  Screen screen;
  builder.Frame(screen, 0, 0, Standard);
  screen.Write("X");
  EXPECT_EQ(builder.Frame(screen, 0, 2, Standard), "X\a\a") << "after a changed cell";
  EXPECT_EQ(builder.Frame(screen, 0, 1, Standard), "\a") << "with nothing else to send";
  builder.Forget();
  EXPECT_EQ(builder.Frame(screen, 0, 1, Standard), "\033[m\033[H\033[2JX\a") << "after a repaint";

  TerminalControls flashOnly = AnsiControls();
  flashOnly.ringBell = "\033[?5h\033[?5l";
  FrameBuilder flashing(flashOnly, Unicode(), TestLook);
  EXPECT_EQ(flashing.Frame(screen, 0, 1, Standard), "\033[m\033[H\033[2JX\033[?5h\033[?5l")
      << "the terminal's own bell control";
}

TEST(FrameBuilderTest, PlainResetsOnlyWhatIsSet) {
  FrameBuilder builder(AnsiControls(), Unicode(), TestLook);
  Screen screen;
  builder.Frame(screen, 0, 0, Standard);
  EXPECT_EQ(builder.Plain(), "");
  screen.SetTextColour(1);
  screen.Write("X");
  builder.Frame(screen, 0, 0, Standard);
  EXPECT_EQ(builder.Plain(), "\033[m");
  EXPECT_EQ(builder.Plain(), "");
}

// The last screen is lines of text for the normal screen: no cursor moves,
// only what shows, and plain modes at every line end.
TEST(FrameBuilderTest, TheLastScreenIsItsRowsAsTextDownToTheLastThatShows) {
  const ScreenCase cases[] = {
      {"nothing on it", [](Screen&) {}, ""},
      {"down to the last row with text, trailing blanks dropped",
       [](Screen& s) { WriteAt(s, 1, 1, "AB  "); WriteAt(s, 3, 3, "C"); s.MoveCursor(1, 1); }, "AB\n\n  C\n"},
      {"and at least to the row above the cursor", [](Screen& s) { WriteAt(s, 1, 1, "A"); s.MoveCursor(5, 4); },
       "A\n\n\n"},
      {"blank-looking codes count as blanks",
       [](Screen& s) { WriteAt(s, 1, 2, std::string("\0\xFF", 2)); s.MoveCursor(1, 1); }, ""},
      {"colours set from plain, and plain again before the line end",
       [](Screen& s) { s.SetTextColour(1); s.SetBackgroundColour(4); WriteAt(s, 1, 1, "x"); s.MoveCursor(1, 1); },
       "\033[31m\033[44mx\033[m\n"},
      {"a coloured background past the text is kept",
       [](Screen& s) { WriteAt(s, 1, 1, "z"); s.SetBackgroundColour(2); s.Write("  "); s.MoveCursor(1, 1); },
       "z\033[42m  \033[m\n"},
      {"a black one is not", [](Screen& s) { WriteAt(s, 1, 1, "z"); s.SetBackgroundColour(0); s.Write("  "); },
       "z\n"},
      {"a blank needs only its background",
       [](Screen& s) { s.SetTextColour(9); WriteAt(s, 1, 1, "a "); s.SetBackgroundColour(4); s.Write("  b"); },
       "\033[1m\033[31ma \033[44m  b\033[m\n"},
      {"a glyph in UTF-8", [](Screen& s) { WriteAt(s, 1, 1, "\xDB"); }, "\u2588\n"},
  };
  for (const ScreenCase& c : cases) {
    FrameBuilder builder(AnsiControls(), Unicode(), TestLook);
    Screen screen;
    c.draw(screen);
    EXPECT_EQ(builder.LastScreen(screen), c.expected) << c.what;
  }

  // Without an alternate screen the frames' own copy is cleared away first.
  TerminalControls oneScreen = AnsiControls();
  oneScreen.alternateScreen = false;
  FrameBuilder builder(oneScreen, Unicode(), TestLook);
  Screen screen;
  WriteAt(screen, 1, 1, "A");
  EXPECT_EQ(builder.LastScreen(screen), "\033[H\033[2JA\n");
}

// A screen of text on rows 1 to 24 (a different letter on each), the cursor on row 25, scrolled as the
// race track scrolls: a line end on row 25, then one new character.
TEST(FrameBuilderTest, AWholeScreenScrollGoesOutAsTheTerminalsOwn) {
  struct Case {
    const char* what;
    TerminalControls controls;
    TerminalSize size;
    std::function<void(Screen&)> scroll;
    bool scrolls;  // whether the frame should scroll rather than rewrite
  };
  TerminalControls noBackColourErase = AnsiControls();
  noBackColourErase.erasesInBackground = false;
  const auto lineEnd = [](Screen& s) { s.Write("\r\n"); };
  const Case cases[] = {
      {"a line end on row 25", AnsiControls(), Standard, lineEnd, true},
      {"delete-line on row 1", AnsiControls(), Standard,
       [](Screen& s) { s.MoveCursor(1, 1); s.DeleteLine(); s.MoveCursor(1, 25); }, true},
      {"a taller terminal would scroll its other rows too", AnsiControls(), {80, 30}, lineEnd, false},
      {"without back-colour erase the new line is written out", noBackColourErase, Standard, lineEnd, true},
  };
  for (const Case& c : cases) {
    FrameBuilder builder(c.controls, Unicode(), TestLook);
    Screen before;
    before.SetBackgroundColour(0);
    before.Clear();
    for (int row = 1; row <= 24; ++row) {
      before.MoveCursor(1, row);
      before.Write(std::string(10, static_cast<char>('a' + row)));
    }
    before.MoveCursor(1, 25);
    Screen after = before;
    c.scroll(after);
    after.MoveCursor(1, 24);
    after.Write("Z");
    const int scrolls = after.TakeScrolls();
    const std::string sent = SendTwice(builder, before, after, scrolls, c.size);
    if (!c.scrolls) {
      FrameBuilder fresh(c.controls, Unicode(), TestLook);
      EXPECT_EQ(sent, SendTwice(fresh, before, after, 0, c.size)) << c.what << ": the changed cells, no scroll";
    } else if (c.controls.erasesInBackground) {
      EXPECT_EQ(sent, "\n\033[AZ") << c.what;
    } else {
      // The background made the terminal's own before the scroll, then the
      // new line written in black; past its last column the cursor is placed anew.
      EXPECT_EQ(sent, "\033[m\n\033[A\033[40mZ\n\b" + std::string(80, ' ') + "\033[24;2H") << c.what;
    }
  }
}

// On a terminal that scrolls when its bottom-right cell is written, that
// cell is inserted: its glyph written one cell left, then the glyph of that
// cell inserted in front of it. Here a blue row 25, from a deleted line.
TEST(FrameBuilderTest, TheBottomRightCellIsInsertedWhereWritingItWouldScroll) {
  const std::string blueRow = "\033[24B\033[44m" + std::string(79, ' ');
  struct Case {
    const char* what;
    std::function<void(TerminalControls&)> abilities;
    std::string expected;
  };
  const Case cases[] = {
      {"in insert mode", [](TerminalControls& c) { c.insertMode = "\033[4h"; c.endInsertMode = "\033[4l"; },
       blueRow + "\b \b\033[4h \033[4l\033[2;1H"},
      {"by inserting a character", [](TerminalControls& c) { c.insertCharacters = "\033[%p1%d@"; },
       blueRow + "\b \b\033[1@ \033[2;1H"},
      {"not at all", [](TerminalControls&) {}, blueRow + "\033[2;1H"},
  };
  for (const Case& c : cases) {
    TerminalControls controls = AnsiControls();
    controls.lastCellScrolls = true;
    c.abilities(controls);
    FrameBuilder builder(controls, Unicode(), TestLook);
    Screen before;
    Screen after;
    after.MoveCursor(1, 2);
    after.SetBackgroundColour(4);
    after.DeleteLine();
    EXPECT_EQ(SendTwice(builder, before, after), c.expected) << c.what;
  }
}

// Left out, the cell stays what the terminal showed: a scroll carries it up
// into a row the model did not change, which is painted all the same.
TEST(FrameBuilderTest, ABottomRightCellLeftOutIsPaintedWhereAScrollTakesIt) {
  TerminalControls controls = AnsiControls();
  controls.lastCellScrolls = true;
  FrameBuilder builder(controls, Unicode(), TestLook);
  Screen screen;
  builder.Frame(screen, 0, 0, Standard);
  screen.MoveCursor(1, 2);
  screen.SetBackgroundColour(4);
  screen.DeleteLine();
  builder.Frame(screen, 0, 0, Standard);
  screen.MoveCursor(1, 25);
  screen.Write("\r\n");
  const std::string sent = builder.Frame(screen, screen.TakeScrolls(), 0, Standard);
  EXPECT_EQ(sent, "\033[23B\n\033[24;80H \033[25;1H");
}

// Frame after frame, each sends only its own changes, a scroll among them
// (the cursor starts each frame where the model left it in the last).
TEST(FrameBuilderTest, EachFrameAfterTheFirstSendsOnlyItsOwnChanges) {
  FrameBuilder builder(AnsiControls(), Unicode(), TestLook);
  Screen screen;
  screen.MoveCursor(1, 10);
  screen.Write("ten");
  builder.Frame(screen, 0, 0, Standard);
  screen.MoveCursor(1, 25);
  screen.Write("\r\n");
  EXPECT_EQ(builder.Frame(screen, screen.TakeScrolls(), 0, Standard), "\033[15B\n\r") << "the scroll";
  screen.MoveCursor(1, 12);
  screen.Write("Q");
  EXPECT_EQ(builder.Frame(screen, screen.TakeScrolls(), 0, Standard), "\033[13AQ") << "a cell after it";
  screen.MoveCursor(1, 9);
  screen.Write("T");
  EXPECT_EQ(builder.Frame(screen, screen.TakeScrolls(), 0, Standard), "\033[3A\bT") << "text that scrolled, changed";
}

}  // namespace
