// The console services the program calls: text output on the one screen
// model, keys, waits, random numbers and the end of the run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/text_length.h"

class Screen;

// The screen model every operation writes to.
Screen& TheScreen();

// ---- text output
void ClearScreen();
void MoveCursor(int column, int row);
void WriteText(const std::string& text);
void WriteChar(std::uint8_t code);
void WriteNumber(long long value);
// Carriage return and line feed: the cursor goes to column 1 of the next row.
void EndLine();
void SetTextColour(int colour);
void SetBackgroundColour(int colour);
// A DOS text attribute byte: bits 0-3 text colour, 4-6 background, 7 blink
// (hexadecimal F0 is blinking black on light grey).
void SetTextAttribute(std::uint8_t attribute);
void DeleteLine();
// Shows what has been drawn so far at once, for a screen that must be seen
// while the program is busy rather than waiting (the terminal is otherwise
// brought up to date only when the program waits).
void ShowNow();
void ResetScreenMode();
std::uint8_t ReadScreenChar(int column, int row);

// ---- glyphs
// A code whose glyph the terminal cannot show, and the code whose glyph it
// shows in its place.
struct GlyphStandIn {
  std::uint8_t code;
  std::uint8_t shownAs;
  bool operator==(const GlyphStandIn&) const = default;
};
// Each code of the text that the terminal shows as another, once, in code order.
std::vector<GlyphStandIn> GlyphsShownAsOthers(std::string_view codes);

// ---- keyboard
bool KeyWaiting();
std::uint8_t ReadKey();
// "a".."z" to capitals; every other code unchanged.
std::uint8_t UpperCaseKey(std::uint8_t code);
// UpperCaseKey of every character, cut to MaxTextLength characters.
std::string UpperCaseText(const std::string& text);

enum class LineEcho { Plain, Masked };
// Reads a line up to Enter, echoing each character (or an asterisk when
// masked); Backspace edits. Enter ends the screen line. At most
// MaxTextLength characters are kept.
std::string ReadTextLine(LineEcho echo);

// ---- time
void WaitMilliseconds(int milliseconds);

// ---- random numbers
void ReseedRandom();
// Uniform 0..n-1 (0 when n < 1).
int RandomInt(int n);
// Uniform in [0, 1).
double RandomReal();

// ---- end of the run
// Thrown to unwind to main, which restores the terminal, prints the
// message (if any) and exits with the code.
struct ProgramEnd {
  int exitCode;
  std::string message;
};
// The student has ended the run: it ends as a success.
[[noreturn]] void EndProgram();
[[noreturn]] void EndProgramWithError(int exitCode, const std::string& message);
