/*
 * Holds the texts of the title screen and of the starting instructions as tables, and writes them.
 * Each entry pairs a text with the LineWriter that is to write it, and WriteScreenLines goes
 * through a table in order. The same tables are registered with the integrity check, which has to
 * happen before either screen is shown.
 */
#include "shell/title_screens.h"

#include <array>
#include <string_view>

#include "console/console.h"
#include "engine/release_screen.h"
#include "engine/text_lines.h"

namespace {
// A named constant because JoinedText takes it as a template argument, where a string literal is
// not allowed.
constexpr std::string_view ReleaseNoteIndent = "                         ";

// At one row each, the 23 entries leave two rows of a 25-row screen for the pause prompt that
// follows. The array size is written out: too small a number does not compile, and too large a one
// adds entries with default values at the end.
constexpr std::array<ScreenLine, 23> TitleScreenLines = {{
    {LineWriter::Banner, ProgramTitle},
    {LineWriter::Empty, ""},
    {LineWriter::Banner, JoinedText<ReleaseNoteIndent, ReleaseNote>},
    {LineWriter::Empty, ""},
    {LineWriter::Banner, "  It`s important to know this Zezurev Izararovovur exercise has"},
    {LineWriter::Empty, ""},
    {LineWriter::Plain, "                        VARIABLE DIFFICULTY"},
    {LineWriter::Empty, ""},
    {LineWriter::Plain, "                        for the purpose of"},
    {LineWriter::Empty, ""},
    {LineWriter::Plain, "                            CHALLENGING "},
    {LineWriter::Empty, ""},
    {LineWriter::Plain, "    anyone, by increasing in difficulty to whatever level of experience the"},
    {LineWriter::Plain, "    person has reached, but with an attempt to adjust difficulty, so as to"},
    {LineWriter::Empty, ""},
    {LineWriter::Plain, "                          NOT FRUSTRATE"},
    {LineWriter::Empty, ""},
    {LineWriter::Banner, "a person by becoming MORE DIFFICULT than their current experience level."},
    {LineWriter::Empty, ""},
    {LineWriter::Banner, "Thus if you should stumble into some very hard looking questions, don`t"},
    {LineWriter::Plain, "    worry: just  PRESS THE RETURN KEY  if the question looks too hard;"},
    {LineWriter::Plain, "    the system is measuring your experience to set a difficulty level."},
    {LineWriter::Empty, ""},
}};

// StartUp loads the question files right after showing this page and pauses only afterwards, so
// the text stays up while the progress line runs below it. Added lines take rows from that space.
constexpr std::array<ScreenLine, 21> StartInstructionLines = {{
    {LineWriter::Empty, ""},
    {LineWriter::TextLine, "       Please start with choice: M (for Multiple choice)"},
    {LineWriter::Empty, ""},
    {LineWriter::TextLine, "    This is because some people have found the games to be"},
    {LineWriter::TextLine, "      excessively difficult and confusing (e.g. my wife)"},
    {LineWriter::Empty, ""},
    {LineWriter::TextLine, " If you choose the Multiple choice version, then you must press either"},
    {LineWriter::Empty, ""},
    {LineWriter::TextLine, "                      1    2     or    3"},
    {LineWriter::Empty, ""},
    {LineWriter::TextLine, "               corresponding to your answer choice"},
    {LineWriter::Empty, ""},
    {LineWriter::TextLine, "     You may change to a game format or back to multiple choice"},
    {LineWriter::TextLine, "          on any question by typing the symbol:"},
    {LineWriter::Empty, ""},
    {LineWriter::TextLine, "                        #"},
    {LineWriter::Empty, ""},
    {LineWriter::TextLine, "          which is a SHIFT-3 on most keyboards"},
    {LineWriter::Empty, ""},
    {LineWriter::TextLine, "        Good Luck! and have fun. May you learn lots!"},
    {LineWriter::Empty, ""},
}};
}  // namespace

// Does not clear the screen itself; StartUp does so just before the call.
void ShowTitleScreen() {
  ResetScreenMode();
  WriteScreenLines(TitleScreenLines);
}

void ShowStartInstructions() {
  ClearScreen();
  WriteScreenLines(StartInstructionLines);
}

// The tables are passed as template arguments, so they must stay constexpr at namespace scope. A
// further table written through WriteTextLine needs a call of its own here, or its lines would be
// unknown to the check.
void RegisterTitleScreenTexts() {
  RegisterScreenLines<TitleScreenLines>();
  RegisterScreenLines<StartInstructionLines>();
}
