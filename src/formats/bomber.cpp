#include "formats/bomber.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "console/console.h"
#include "console/screen.h"
#include "engine/drill_state.h"
#include "engine/judge.h"
#include "engine/question_screen.h"
#include "engine/selection.h"
#include "formats/current_question.h"
#include "formats/game_speed.h"
#include "formats/game_state.h"
#include "formats/hit_explosion.h"

namespace {
constexpr std::uint8_t FullBlock = 219;
constexpr std::uint8_t BombCharacter = 219;
constexpr int PlaneRow = 6;
constexpr std::int16_t PassStartColumn = 75;
constexpr std::int8_t IdleBombRow = 7;
constexpr int GroundRow = 22;
constexpr int FirstSurfaceRow = 7;
constexpr std::array<std::string_view, 1> LinesAbove{"[H:hint S:Score Q:Quit #:Game]   Question:"};
constexpr std::array<std::string_view, 2> LinesBelow{"", "Press any key to release bomb"};
// The answers stand under the ground, on the three rows below it.
constexpr QuestionScreen BomberScreen{LinesAbove, LinesBelow, AnswerPlacement::BottomRows, AnswerOrdering::Shuffle};

// Nose (17), face (2), full block, lower half block, spade (6), blank,
// three double angle quotes (174) and a blank.
void BuildBomberSprite() { Bomber.sprite = "\x11\x02\xDB\xDC\x06 \xAE\xAE\xAE "; }

void WriteAt(int column, int row, std::uint8_t code) {
  MoveCursor(column, row);
  WriteChar(code);
}

void SetUpBomberScreen() {
  Bomber.stepDelay = static_cast<std::int16_t>(GameSpeedDelay(400.0, 4));
  DrawQuestionScreen(CurrentRecord(), BomberScreen);
  DrawBomberTerrain();
  Bomber.hitMade = false;
  Bomber.falling = false;
}

// The bomb stays under the plane's nose and falls one row per step,
// blanking the cell it came from, so it leaves a channel through the ground.
void DropBombOneRow() {
  Bomber.bombRow = static_cast<std::int8_t>(Bomber.bombRow + 1);
  if (Bomber.digitRows.test(static_cast<std::size_t>(Bomber.bombRow))) {
    for (std::int16_t digit = 1; digit <= 3; ++digit) {
      if (Bomber.digitPlaced[digit] && Bomber.bombRow == Bomber.digitRow[digit] &&
          Bomber.planeColumn == Bomber.digitColumn[digit]) {
        Bomber.hitMade = true;
        Bomber.hitColumn = Bomber.planeColumn;
        Bomber.hitRow = Bomber.bombRow;
        Bomber.hitDigit = digit;
        Bomber.falling = false;
      }
    }
  }
  WriteAt(Bomber.planeColumn, Bomber.bombRow, BombCharacter);
  WriteAt(Bomber.planeColumn + 1, Bomber.bombRow - 1, ' ');
  if (Bomber.bombRow > GroundRow - 1) {
    Bomber.falling = false;
    Bomber.bombRow = IdleBombRow;
  }
}

// One flight from column 75 to column 2. False when H, S or # restarts the
// question; Q ends the run.
bool FlyPass() {
  Bomber.planeColumn = PassStartColumn;
  Bomber.bombRow = IdleBombRow;
  Bomber.falling = false;
  while (Bomber.planeColumn > 1) {
    WaitMilliseconds(Bomber.stepDelay);
    if (Bomber.falling) DropBombOneRow();
    MoveCursor(Bomber.planeColumn, PlaneRow);
    WriteText(Bomber.sprite);
    if (KeyWaiting()) {
      // Any key releases the bomb; a command key also restarts the question.
      Bomber.lastKey = UpperCaseKey(ReadKey());
      Bomber.falling = true;
      if (ObeyCommandKey(Bomber.lastKey) != Command::None) return false;
    }
    --Bomber.planeColumn;
  }
  MoveCursor(1, PlaneRow);
  WriteText(std::string(10, ' '));
  return true;
}

// Passes until one with a hit is over. False when the question must be set up again.
bool FlyPassesUntilHit() {
  for (;;) {
    if (Bomber.hitMade) return true;
    // Each pass is slower than the last until the delay reaches 150 ms.
    if (Bomber.stepDelay < 150) Bomber.stepDelay = static_cast<std::int16_t>(Bomber.stepDelay * 1.2 + 0.5);
    if (!FlyPass()) return false;
  }
}

// Set-up and passes until a hit; false when # leaves the format.
bool PlayBomberQuestion() {
  for (;;) {
    if (Bomber.lastKey == '#') return false;
    SetUpBomberScreen();
    if (FlyPassesUntilHit()) return true;
  }
}

void EndBomberQuestion() {
  if (Bomber.hitDigit == CorrectDigit()) ShowHitExplosion(Bomber.hitColumn, Bomber.hitRow);
  ShowHintAfterAnswer();
  EndLine();
  WriteText("Your response time was: ");
  WriteNumber(static_cast<long long>(100.0 / Bomber.stepDelay + 0.5));
  EndLine();
  EndLine();
  JudgeAnswer(Bomber.hitDigit);
}
}  // namespace

void BomberGame() {
  BuildBomberSprite();
  Bomber.lastKey = '?';
  for (;;) {
    // SelectQuestion tests the integrity check before it draws.
    SelectQuestion();
    if (!PlayBomberQuestion()) return;
    EndBomberQuestion();
  }
}

void DrawBomberTerrain() {
  ReseedRandom();
  Bomber.digitRows.reset();
  Bomber.digitPlaced.fill(false);
  std::array<int, 4> placingOrder{0, 1, 2, 3};
  for (int i = 1; i <= 3; ++i) std::swap(placingOrder[i], placingOrder[1 + RandomInt(3)]);

  int placed = 0;
  std::int16_t surface = 12;
  for (std::int16_t x = 1; x <= Screen::Columns; ++x) {
    surface = static_cast<std::int16_t>(surface + RandomInt(3) - 1);
    if (surface < FirstSurfaceRow) surface = static_cast<std::int16_t>(surface + 2);
    if (surface > GroundRow) surface = static_cast<std::int16_t>(surface - 2);
    // The random number is drawn only while digits remain to be placed.
    if (placed < 3 && RandomReal() < 0.15 && x > 3 && surface > 8) {
      ++placed;
      const int digit = placingOrder[placed];
      WriteAt(x, surface, static_cast<std::uint8_t>('0' + digit));
      Bomber.digitRows.set(static_cast<std::size_t>(surface));
      Bomber.digitColumn[digit] = x;
      Bomber.digitRow[digit] = surface;
      Bomber.digitPlaced[digit] = true;
    } else {
      WriteAt(x, surface, FullBlock);
    }
    for (int row = surface + 1; row <= GroundRow; ++row) WriteAt(x, row, FullBlock);
  }
}
