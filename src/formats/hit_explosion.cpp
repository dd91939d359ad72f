#include "formats/hit_explosion.h"

#include <cstdint>

#include "console/console.h"
#include "console/screen.h"

// Off-screen positions are ignored by the console, so near an edge a write
// lands right after the previous one, wrapping or scrolling as text does.
void ShowHitExplosion(int column, int row) {
  MoveCursor(column, row);
  WriteText("GOOD");
  for (int i = 1; i <= 1000; ++i) {
    // Characters 173..224: punctuation, shades, box drawing, blocks, alpha.
    const std::uint8_t glyph = i % 2 == 1 ? static_cast<std::uint8_t>(173 + RandomInt(52)) : std::uint8_t{' '};
    const int dx = RandomInt(11) - 5;
    const int dy = RandomInt(11) - 5;
    MoveCursor(column + dx, row + dy);
    if (i < 980) {
      WriteChar(glyph);
    } else {
      WriteText("BLAM!");
    }
  }
  WaitMilliseconds(500);
  for (int i = 0; i < 400; ++i) {
    // Two statements, so the column is drawn before the row (the order of
    // a call's arguments is unspecified).
    const int goodColumn = 1 + RandomInt(Screen::Columns);
    const int goodRow = 1 + RandomInt(Screen::Rows);
    MoveCursor(goodColumn, goodRow);
    WriteText("GOOD");
  }
  WaitMilliseconds(100);
}
