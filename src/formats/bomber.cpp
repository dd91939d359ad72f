#include "formats/bomber.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <utility>

#include "bank/decode_line.h"
#include "bank/question_bank.h"
#include "bank/text_layout.h"
#include "console/console.h"
#include "engine/drill_state.h"
#include "engine/judge.h"
#include "engine/score_reports.h"
#include "engine/selection.h"
#include "formats/game_speed.h"
#include "formats/multiple_choice.h"
#include "shell/pause_prompt.h"

std::string BomberSprite;

namespace {
constexpr std::uint8_t FullBlock = 219;
constexpr std::uint8_t BombCharacter = 219;
constexpr int PlaneRow = 6;
constexpr std::int16_t PassStartColumn = 75;
constexpr std::int8_t IdleBombRow = 7;
constexpr int GroundRow = 22;
constexpr int FirstSurfaceRow = 7;

// Milliseconds per step; recomputed from GameSpeed at every set-up and
// slowed from pass to pass.
std::int16_t BomberStepDelay = 1;
// Cells of digits 1..3 in the current landscape (index 0 unused).
std::array<std::int16_t, 4> DigitColumn{};
std::array<std::int16_t, 4> DigitRow{};
// Rows holding a digit in the current landscape, a quick test before the cell test.
std::bitset<32> DigitRows;
// A digit the current landscape did not place keeps the cell of an earlier
// landscape (or none at all); it must not be hit there.
std::array<bool, 4> DigitPlaced{};
// Last key read, upper-cased; '#' makes the next set-up leave the format.
std::uint8_t LastKey = '?';

struct BombHit {
  bool made = false;
  std::int16_t column = 0;
  std::int16_t row = 0;
  std::int16_t digit = 0;
};
BombHit Hit;


// Nose (17), face (2), full block, lower half block, spade (6), blank,
// three double angle quotes (174) and a blank.
void BuildBomberSprite() { BomberSprite = "\x11\x02\xDB\xDC\x06 \xAE\xAE\xAE "; }

void WriteAt(int column, int row, std::uint8_t code) {
  MoveCursor(column, row);
  WriteChar(code);
}

void SetUpBomberScreen() {
  double slowness = 1.0 - GameSpeed;
  slowness *= slowness;
  slowness *= slowness;
  BomberStepDelay = static_cast<std::int16_t>(400.0 * slowness + 1.0);

  const QuestionRecord& record = CurrentRecord();
  ClearScreen();
  WriteText("[H:hint S:Score Q:Quit #:Game]   Question:");
  EndLine();
  ShowLaidOutText(DecodeLine(record.questionText));
  ShuffleAnswers();
  EndLine();
  WriteText("Press any key to release bomb");
  EndLine();
  for (int i = 1; i <= 3; ++i) {
    MoveCursor(1, 21 + i);
    EndLine();
    WriteNumber(i);
    WriteText(": ");
    WriteText(DecodeLine(StoredAnswer(record, AnswerOrder[i])));
  }
  DrawBomberTerrain();
  DrillState.answerCorrect = false;
  Hit = BombHit{};
}

// The bomb stays under the plane's nose and falls one row per step,
// blanking the cell it came from, so it leaves a channel through the ground.
void DropBombOneRow(std::int16_t planeColumn, std::int8_t& bombRow, bool& falling) {
  bombRow = static_cast<std::int8_t>(bombRow + 1);
  if (DigitRows.test(static_cast<std::size_t>(bombRow))) {
    for (std::int16_t digit = 1; digit <= 3; ++digit) {
      if (DigitPlaced[digit] && bombRow == DigitRow[digit] && planeColumn == DigitColumn[digit]) {
        Hit = BombHit{true, planeColumn, bombRow, digit};
        falling = false;
      }
    }
  }
  WriteAt(planeColumn, bombRow, BombCharacter);
  WriteAt(planeColumn + 1, bombRow - 1, ' ');
  if (bombRow > GroundRow - 1) {
    falling = false;
    bombRow = IdleBombRow;
  }
}

// One flight from column 75 to column 2. False when H, S or # restarts the
// question; Q ends the run inside FinishRun.
bool FlyPass() {
  std::int16_t planeColumn = PassStartColumn;
  std::int8_t bombRow = IdleBombRow;
  bool falling = false;
  while (planeColumn > 1) {
    WaitMilliseconds(BomberStepDelay);
    if (falling) DropBombOneRow(planeColumn, bombRow, falling);
    MoveCursor(planeColumn, PlaneRow);
    WriteText(BomberSprite);
    if (KeyWaiting()) {
      LastKey = UpperCaseKey(ReadKey());
      falling = true;
      if (LastKey == 'H') {
        ShowHintScreen();
      } else if (LastKey == 'S') {
        ShowCurrentScore();
        PausePrompt();
      } else if (LastKey == 'Q') {
        FinishRun();
      }
      if (LastKey == 'H' || LastKey == 'S' || LastKey == '#') return false;
    }
    --planeColumn;
  }
  MoveCursor(1, PlaneRow);
  WriteText(std::string(10, ' '));
  return true;
}

// Passes until one with a hit is over. False when the question must be set up again.
bool FlyPassesUntilHit() {
  for (;;) {
    if (Hit.made) return true;
    // Each pass is slower than the last until the delay reaches 150 ms.
    if (BomberStepDelay < 150) BomberStepDelay = static_cast<std::int16_t>(BomberStepDelay * 1.2 + 0.5);
    if (!FlyPass()) return false;
  }
}

// Set-up and passes until a hit; false when # leaves the format.
bool PlayBomberQuestion() {
  for (;;) {
    if (LastKey == '#') return false;
    SetUpBomberScreen();
    if (FlyPassesUntilHit()) return true;
  }
}

void EndBomberQuestion() {
  SetCorrectDigit();
  DrillState.answerCorrect = Hit.digit == CorrectDigit;
  if (DrillState.answerCorrect) ShowHitExplosion(Hit.column, Hit.row);
  ShowHintAfterAnswer();
  EndLine();
  WriteText("Your response time was: ");
  WriteNumber(static_cast<long long>(100.0 / BomberStepDelay + 0.5));
  EndLine();
  EndLine();
  JudgeAnswer();
}
}  // namespace

void BomberGame() {
  BuildBomberSprite();
  LastKey = '?';
  for (;;) {
    // SelectQuestion tests the integrity check before it draws.
    SelectQuestion();
    if (!PlayBomberQuestion()) return;
    EndBomberQuestion();
  }
}

void DrawBomberTerrain() {
  ReseedRandom();
  DigitRows.reset();
  DigitPlaced.fill(false);
  std::array<int, 4> placingOrder{0, 1, 2, 3};
  for (int i = 1; i <= 3; ++i) std::swap(placingOrder[i], placingOrder[1 + RandomInt(3)]);

  int placed = 0;
  std::int16_t surface = 12;
  for (std::int16_t x = 1; x <= 80; ++x) {
    surface = static_cast<std::int16_t>(surface + RandomInt(3) - 1);
    if (surface < FirstSurfaceRow) surface = static_cast<std::int16_t>(surface + 2);
    if (surface > GroundRow) surface = static_cast<std::int16_t>(surface - 2);
    // The random number is drawn only while digits remain to be placed.
    if (placed < 3 && RandomReal() < 0.15 && x > 3 && surface > 8) {
      ++placed;
      const int digit = placingOrder[placed];
      WriteAt(x, surface, static_cast<std::uint8_t>('0' + digit));
      DigitRows.set(static_cast<std::size_t>(surface));
      DigitColumn[digit] = x;
      DigitRow[digit] = surface;
      DigitPlaced[digit] = true;
    } else {
      WriteAt(x, surface, FullBlock);
    }
    for (int row = surface + 1; row <= GroundRow; ++row) WriteAt(x, row, FullBlock);
  }
}
