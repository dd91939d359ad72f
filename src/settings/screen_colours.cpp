/*
 * Lets the user pick a display colour from a lettered menu and turns the pick into console
 * colours. The menu only changes the number in ColourChoice; ApplyScreenColours reads it to set
 * text and background, with random draws for what the pick leaves open. Calling it again without
 * the menu can therefore change the colours.
 */
#include "settings/screen_colours.h"

#include <array>

#include "console/console.h"

// The remainder by 16 is the colour code; 16 added on top means a fixed black background. So 30 is
// yellow (14) on black.
std::int16_t ColourChoice;

namespace {
constexpr int White = 15;
constexpr int Black = 0;
constexpr int Blinking = 16;
// The colour code that stands for changing colours rather than light cyan.
constexpr int ChangingColours = 11;

struct ColourLetter {
  char letter;
  int code;
};
// Each letter must open a line of the menu; T is absent because TakeColourKey handles it first.
constexpr std::array<ColourLetter, 11> ColourLetters{{{'W', 15},
                                                      {'K', ChangingColours},
                                                      {'B', 1},
                                                      {'G', 2},
                                                      {'C', 3},
                                                      {'R', 4},
                                                      {'M', 5},
                                                      {'E', 6},
                                                      {'L', 7},
                                                      {'D', 8},
                                                      {'Y', 14}}};

void ShowColourMenu() {
  ClearScreen();
  WriteText("Please Choose a display color by first letter:");
  EndLine();
  EndLine();
  WriteColourMenuLine("White on Black");
  WriteColourMenuLine("KALAIDASCOPE i.e. changing colors");
  EndLine();
  for (const char* name :
       {"Blue", "Green", "Cyan", "Red", "Magenta", "Earth Brown", "LightGray", "DarkGray", "Yellow"}) {
    WriteColourMenuLine(name);
  }
  EndLine();
  WriteColourMenuLine("Toggle BACKGROUND between BLACK and COMPLEMENTARY");
}

void ToggleBackground() {
  // Flips the 16 and keeps the colour: 14 becomes 30, and 30 becomes 14 again.
  ColourChoice = static_cast<std::int16_t>(ColourChoice > 15 ? ColourChoice % 16 : ColourChoice + 16);
  WriteText("Color: ");
  WriteNumber(ColourChoice);
  EndLine();
}

// Applies the key if it is one of the menu's letters.
bool TakeColourKey(std::uint8_t key) {
  if (key == 'T') {
    ToggleBackground();
    return true;
  }
  for (const ColourLetter& entry : ColourLetters) {
    if (key == entry.letter) {
      // Keeps the background mode: with 30 in force, B gives 30 / 16 * 16 + 1 = 17.
      ColourChoice = static_cast<std::int16_t>(ColourChoice / 16 * 16 + entry.code);
      return true;
    }
  }
  return false;
}
}  // namespace

void ApplyScreenColours() {
  ReseedRandom();
  // Drawn on every call, used or not, so the draws that follow stay in step.
  const int a = RandomInt(16);
  const int code = ColourChoice % 16;
  if (ColourChoice > 15) {
    // Adding 1 leaves out 0, which would be black on black.
    SetTextColour(code == ChangingColours ? RandomInt(15) + 1 : code);
    SetBackgroundColour(Black);
    return;
  }
  // b mod 8 is never 0, so the shown background always differs from the text.
  int b = 0;
  do {
    b = RandomInt(15) + 1;
  } while (b == 8);
  if (code == ChangingColours) {
    SetTextColour(a);
    SetBackgroundColour((a + b) % 16);
  } else {
    SetTextColour(code);
    // Yellow (14) with b = 5 gives 19 % 16 = 3.
    SetBackgroundColour((ColourChoice + b) % 16);
  }
}

void ChooseScreenColours() {
  for (;;) {
    ShowColourMenu();
    SetTextColour(White);
    SetBackgroundColour(Black);
    // A key that is not on the menu draws it again; T also counts as a choice and ends the loop.
    if (TakeColourKey(UpperCaseKey(ReadKey()))) break;
  }
  ApplyScreenColours();
}

void WriteColourMenuLine(const std::string& text) {
  SetTextColour(White + Blinking);
  SetBackgroundColour(Black);
  WriteText("  ");
  if (!text.empty()) WriteChar(UpperCaseKey(static_cast<std::uint8_t>(text[0])));
  SetTextColour(White);
  SetBackgroundColour(Black);
  if (text.size() > 1) WriteText(text.substr(1));
  EndLine();
}
