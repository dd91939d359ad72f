#include "formats/game_speed.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "console/console.h"
#include "formats/game_state.h"
#include "settings/screen_colours.h"

namespace {
struct SpeedName {
  const char* text;
  int colour;
};

// Each name but the last carries its trailing blank, so the scale is one
// unbroken run of 53 columns, one per speed value.
constexpr std::array<SpeedName, 8> SpeedScale{{{"WORMSPEED ", 5},
                                                {"POKEY ", 1},
                                                {"SLOW ", 3},
                                                {"MEDIUM ", 6},
                                                {"TROT ", 2},
                                                {"SWIFT ", 4},
                                                {"FAST ", 12},
                                                {"LIGHTNING", 14}}};
constexpr int ScaleFirstColumn = 10;
constexpr int ScaleLastColumn = 62;
constexpr int ScaleRow = 10;
constexpr int MarkerRow = 12;
constexpr std::uint8_t Marker = 24;  // an upward arrow
constexpr int LightBlue = 9;
constexpr int Yellow = 14;
constexpr int Black = 0;

void DrawSpeedScreen() {
  SetBackgroundColour(Black);
  SetTextColour(LightBlue);
  ClearScreen();
  MoveCursor(10, 5);
  WriteText("Please use LEFT or RIGHT ");
  SetTextColour(Yellow);
  WriteText("ARROW keys ");
  SetTextColour(LightBlue);
  WriteText("to change speed");
  MoveCursor(9, 7);
  WriteText("When the speed has been selected, press ANY other key");
  MoveCursor(ScaleFirstColumn, ScaleRow);
  for (const SpeedName& name : SpeedScale) {
    SetTextColour(name.colour);
    SetBackgroundColour(Black);
    WriteText(name.text);
  }
}

void DrawMarker(int column) {
  MoveCursor(column, MarkerRow);
  WriteChar(Marker);
}

// -1 for the left arrow, +1 for the right arrow, 0 for any key that confirms.
int ReadMarkerMove() {
  if (ReadKey() != 0) return 0;
  switch (ReadKey()) {
    case 75:
      return -1;
    case 77:
      return 1;
    default:
      return 0;
  }
}
}  // namespace

void ChooseGameSpeed() {
  DrawSpeedScreen();
  int column = static_cast<int>(ScaleFirstColumn + (ScaleLastColumn - ScaleFirstColumn) * GameSpeed);
  SetTextColour(Yellow);
  SetBackgroundColour(Black);
  DrawMarker(column);

  for (;;) {
    const int move = ReadMarkerMove();
    if (move == 0) break;
    const int oldColumn = column;
    column = std::clamp(column + move, ScaleFirstColumn, ScaleLastColumn);
    // Drawn again after the blank, so a move against either end of the
    // scale still leaves the marker showing.
    DrawMarker(column);
    MoveCursor(oldColumn, MarkerRow);
    WriteChar(' ');
    DrawMarker(column);
  }

  MoveCursor(22, 19);
  WriteText("YOUR SPEED HAS NOW BEEN SET");
  MoveCursor(21, 21);
  WriteText("NOW RETURNING TO MAIN PROGRAM");
  GameSpeed = static_cast<double>(column - ScaleFirstColumn) / (ScaleLastColumn - ScaleFirstColumn);
  WaitMilliseconds(700);
  ApplyScreenColours();
}

double GameSpeedDelay(double longest, int power) {
  // By squaring: the fourth power is the square squared, whose rounding the
  // delay tables of the games rest on.
  double factor = 1.0;
  for (double base = 1.0 - GameSpeed; power > 0; power /= 2, base *= base) {
    if (power % 2 == 1) factor *= base;
  }
  return longest * factor + 1.0;
}
