// The frames for one terminal description written into the emulator,
// which must show the screen model after every frame, and the last screen
// once the program has gone.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/colour_mapping.h"
#include "terminal/frame_builder.h"
#include "terminal/terminal_glyphs.h"

// A terminfo entry as the program would read it, loaded with no terminal behind it.
struct TerminalEntry {
  std::string name;
  TerminalControls controls;
  ColourAbilities colours;
  std::string alternatePairs;  // acsc, where it can switch to them
  std::string enter;  // what curses sends as it starts: the alternate screen
  std::string leave;  // and as it ends: the cursor to the bottom row, the normal screen
};

// The common entries, and one of each kind besides: 8 colours, op that
// also resets the modes (xterm-color, wsvt25), no alternate screen (linux,
// vt100, vt220, ansi), no colours at all (xterm-mono), and a bottom-right
// cell that scrolls when it is written (ansi).
constexpr std::array<const char*, 13> CheckedEntries = {
    "xterm-256color", "xterm", "xterm-color", "screen", "screen-256color", "tmux-256color", "rxvt-unicode",
    "linux",          "vt100", "vt220",       "ansi",   "wsvt25",          "xterm-mono"};

// Nothing where the system has no such entry.
std::optional<TerminalEntry> ReadTerminalEntry(const std::string& name);
// The entry as if it could not insert a character: its bottom-right cell
// is then never given to a terminal that scrolls when it is written.
TerminalEntry WithoutInsertion(TerminalEntry entry);

// Entries whose alternate characters the emulator draws as they are meant:
// its table lacks the arrows and the block that the linux console, screen
// and tmux add to theirs.
constexpr std::array<const char*, 4> AlternateCharacterEntries = {"xterm-256color", "xterm-color", "vt100", "vt220"};
// The character set of the C locale.
inline const std::string Ascii = "ANSI_X3.4-1968";

// Plays the script of screen changes (see ScreenChanges) through a frame
// builder for the entry into a fresh emulator, both in a locale of this
// character set; the first difference between what the emulator shows and
// the model (each glyph as it shows in that set), or "" when there is none.
std::string FirstDifference(const TerminalEntry& entry, const std::string& codeset, std::string_view script);
