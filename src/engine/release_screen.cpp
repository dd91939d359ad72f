/*
 * Draws and registers the release screen from one constant table, so the integrity check digests
 * the same texts that are shown.
 */
#include "engine/release_screen.h"

#include <array>
#include <string_view>

#include "engine/text_lines.h"

namespace {
constexpr std::string_view ReleaseNoteIndent = "                       ";

// A banner text wider than LineWidth less its four leading blanks stops the build.
constexpr std::array<ScreenLine, 7> ReleaseScreenLines = {{
    {LineWriter::Banner, ProgramTitle},
    {LineWriter::Banner, "                 BRIXO Drill: Zoredad Ada"},
    {LineWriter::Empty, ""},
    {LineWriter::Banner, JoinedText<ReleaseNoteIndent, ReleaseNote>},
    {LineWriter::Empty, ""},
    {LineWriter::TextLine, "DIFFICULTY is ADJUSTED to CHALLENGE WITHOUT FRUSTRATING the user. Beginners"},
    {LineWriter::TextLine, "see easier material, but feedback will challenge experts appropriately"},
}};
}  // namespace

void ShowReleaseScreen() { WriteScreenLines(ReleaseScreenLines); }

// Needed before the screen is drawn, as the check expects registered texts.
void RegisterReleaseScreenTexts() { RegisterScreenLines<ReleaseScreenLines>(); }
