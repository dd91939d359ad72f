#include "formats/submarine.h"

#include <array>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/screen.h"
#include "console/waiting_keys.h"
#include "engine/drill_state.h"
#include "engine/judge.h"
#include "engine/question_screen.h"
#include "engine/selection.h"
#include "formats/current_question.h"
#include "formats/game_speed.h"
#include "formats/game_state.h"
#include "formats/hit_explosion.h"

namespace {
constexpr int SubColumn = 70;
constexpr int SeaRow = 5;
constexpr int BottomRow = Screen::Rows;
constexpr int DiveSignRow = 3;
constexpr std::int16_t TorpedoStartColumn = 69;
constexpr int TorpedoColumnsPerStep = 6;
// The score's pause prompt stands two rows lower than in the other formats.
constexpr int RowsBeforeScorePause = 2;
constexpr std::array<std::string_view, 1> LinesAbove{
    "Press a key to fire torpedo    [S:score H:Hint Q:Quit #:Game]    Question:"};
// Each answer on a row of its own under the sea, where a torpedo can run along it.
constexpr QuestionScreen SubmarineScreen{LinesAbove, {}, AnswerPlacement::LeftEdgeRows, AnswerOrdering::Shuffle};

void WriteTextAt(int column, int row, const std::string& text) {
  MoveCursor(column, row);
  WriteText(text);
}

// A delay of 0 runs the game as fast as the screen goes; the report then
// shows the most it promises rather than dividing by zero.
long long SpeedFromDelay(int delay) { return delay > 0 ? 1000 / delay : 1000; }

std::int16_t BlendedDelay() {
  return static_cast<std::int16_t>(0.5 * Submarine.reflexDelay + 0.5 * Submarine.averageDelay);
}

// A dive is never faster than the one before; from 150 ms on it stays.
void SlowDiveDown() {
  std::int16_t& delay = Submarine.stepDelay;
  if (delay < 100) {
    delay = static_cast<std::int16_t>(delay * 3 / 2);
  } else if (delay < 150) {
    delay = static_cast<std::int16_t>(delay * 11 / 10);
  }
}

void BeginDive() {
  SlowDiveDown();
  Submarine.subRow = SeaRow;
  WriteTextAt(SubColumn, BottomRow, std::string(7, ' '));
  WriteTextAt(SubColumn, DiveSignRow, "DIVE");
  if (!Submarine.torpedoRunning) {
    DrawSeaLine();
    WaitMilliseconds(200);
    DrawSeaLine();
    WriteTextAt(SubColumn, DiveSignRow, "    ");
    WaitMilliseconds(200);
  }
  WaitMilliseconds(RandomInt(100));
}

void FireTorpedo() {
  Submarine.torpedoRunning = true;
  Submarine.torpedoRow = Submarine.subRow;
  Submarine.rowHoldsAnswer = false;
  for (int i = 1; i <= 3; ++i) {
    Submarine.rowHoldsAnswer = Submarine.rowHoldsAnswer || LeftEdgeAnswerRow(i) == Submarine.torpedoRow;
  }
  Submarine.rowHoldsCorrectAnswer = false;
  if (Submarine.rowHoldsAnswer) {
    if (LeftEdgeAnswerRow(CorrectDigit()) == Submarine.torpedoRow) Submarine.rowHoldsCorrectAnswer = true;
    // Only the first torpedo along an answer row counts for the judge.
    for (int digit = 1; digit <= 3 && Submarine.firstAttempt; ++digit) {
      if (LeftEdgeAnswerRow(digit) == Submarine.torpedoRow) Submarine.firstAttemptDigit = digit;
    }
    Submarine.firstAttempt = false;
  }
  Submarine.torpedoColumn = TorpedoStartColumn;
}

// Reads the key of this step. True when the key ends the attack.
bool HandleSubKey() {
  Submarine.key = UpperCaseKey(ReadKey());
  if (ObeyCommandKey(Submarine.key, RowsBeforeScorePause) == Command::None) {
    FireTorpedo();
    return false;
  }
  if (Submarine.key == 'H') DropWaitingKey();
  return true;
}

// Six columns per step; the trailing blank erases the tail. True when the
// torpedo hit the correct answer and the attack is over.
bool RunTorpedo() {
  for (int i = 0; i < TorpedoColumnsPerStep; ++i) {
    WriteTextAt(Submarine.torpedoColumn, Submarine.torpedoRow, Submarine.torpedoSprite);
    WriteTextAt(Submarine.torpedoColumn + 9, Submarine.torpedoRow, " ");
    --Submarine.torpedoColumn;
  }
  if (Submarine.torpedoColumn >= 2) return false;

  Submarine.torpedoRunning = false;
  // Keys typed during the run are not taken as shots.
  DropWaitingKeys();
  if (!Submarine.rowHoldsAnswer) {
    WriteTextAt(1, Submarine.torpedoRow, "<missed>           ");
    return false;
  }
  if (Submarine.firstShot) {
    Submarine.firstShot = false;
    Submarine.reflexDelay = Submarine.stepDelay;
  }
  if (Submarine.rowHoldsCorrectAnswer) {
    ShowHitExplosion(4, Submarine.torpedoRow);
    return true;
  }
  WriteTextAt(1, Submarine.torpedoRow, "DUD... try again   ");
  DropWaitingKey();
  return false;
}

void SetUpSubmarineScreen() {
  DrawQuestionScreen(CurrentRecord(), SubmarineScreen);
  DrawSeaLine();
}

// Set-up and attacks until the correct answer is hit; false when # leaves the format.
bool PlaySubmarineQuestion() {
  for (;;) {
    if (Submarine.key == '#') return false;
    SetUpSubmarineScreen();
    Submarine.averageDelay = BlendedDelay();
    Submarine.stepDelay = static_cast<std::int16_t>(Submarine.averageDelay * 2 / 3);
    SubmarineAttack();
    if (Submarine.key != 'H' && Submarine.key != 'S' && Submarine.key != '#') return true;
  }
}
}  // namespace

void BuildSubmarineSprites() {
  Submarine.torpedoSprite = std::string(5, '\xDC') + "*...";
  Submarine.hullSprite = "\x11\xDB\xDB\xDB\x10\x15";
  Submarine.towerSprite = "  \xDC   ";
}

void SubmarineGame() {
  Submarine.averageDelay = static_cast<std::int16_t>(GameSpeedDelay(700.0, 3));
  Submarine.reflexDelay = Submarine.averageDelay;
  for (;;) {
    // SelectQuestion tests the integrity check before it draws.
    SelectQuestion();
    Submarine.firstAttempt = true;
    Submarine.firstAttemptDigit = 0;
    Submarine.key = '?';
    if (!PlaySubmarineQuestion()) return;
    ShowHintAfterAnswer();
    ShowReflexSpeed();
    JudgeAnswer(Submarine.firstAttemptDigit);
  }
}

void SubmarineAttack() {
  Submarine.torpedoRunning = false;
  Submarine.firstShot = true;
  Submarine.torpedoRow = BottomRow;
  Submarine.torpedoColumn = TorpedoStartColumn;
  Submarine.stepDelay = static_cast<std::int16_t>(Submarine.stepDelay / 2);
  for (;;) {
    BeginDive();
    while (Submarine.subRow <= BottomRow) {
      WaitMilliseconds(Submarine.stepDelay);
      WriteTextAt(SubColumn, Submarine.subRow, Submarine.hullSprite);
      WriteTextAt(SubColumn, Submarine.subRow - 1, Submarine.towerSprite);
      WriteTextAt(SubColumn, Submarine.subRow - 2, std::string(6, ' '));
      // Restores the waves the submarine has blanked on row 5.
      if (Submarine.subRow % 5 == 0) DrawSeaLine();
      // Keys are not read while a torpedo runs.
      if (!Submarine.torpedoRunning && KeyWaiting() && HandleSubKey()) return;
      ++Submarine.subRow;
      if (Submarine.torpedoRunning && RunTorpedo()) return;
    }
    WriteTextAt(SubColumn, Submarine.subRow - 2, std::string(6, ' '));
  }
}

void ShowReflexSpeed() {
  EndLine();
  WriteText("Your reflex speed was: ");
  WriteNumber(SpeedFromDelay(Submarine.reflexDelay));
  WriteText(" (1000 maximum possible)");
  EndLine();
  // The divisor is what becomes the average delay at the next set-up.
  WriteText("Weighted average speed: ");
  WriteNumber(SpeedFromDelay(BlendedDelay()));
  EndLine();
}

void DrawSeaLine() {
  for (int column = 1; column <= Screen::Columns; ++column) {
    MoveCursor(column, SeaRow);
    WriteChar((column + Submarine.seaPhase) % 2 != 0 ? '/' : '\\');
  }
  Submarine.seaPhase = static_cast<std::int16_t>(Submarine.seaPhase + 1);
}
