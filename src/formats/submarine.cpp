#include "formats/submarine.h"

#include "bank/decode_line.h"
#include "bank/question_bank.h"
#include "bank/text_layout.h"
#include "console/console.h"
#include "engine/drill_state.h"
#include "engine/judge.h"
#include "engine/score_reports.h"
#include "engine/selection.h"
#include "formats/bomber.h"
#include "formats/game_speed.h"
#include "formats/multiple_choice.h"
#include "shell/pause_prompt.h"

std::int16_t SeaPhase = 0;
std::string TorpedoSprite;
std::string SubHullSprite;
std::string SubTowerSprite;

std::int16_t SubAverageDelay = 1;
std::int16_t SubReflexDelay = 1;
std::int16_t SubStepDelay = 0;
bool FirstAttempt = true;
std::uint8_t SubKey = '?';
std::array<std::int16_t, 4> AnswerRow{0, 10, 14, 18};

namespace {
constexpr int SubColumn = 70;
constexpr int SeaRow = 5;
constexpr int BottomRow = 25;
constexpr int DiveSignRow = 3;
constexpr std::int16_t TorpedoStartColumn = 69;
constexpr int TorpedoColumnsPerStep = 6;

// The attack being played.
struct AttackState {
  std::int16_t subRow = SeaRow;  // row of the hull
  bool torpedoRunning = false;
  std::int16_t torpedoRow = BottomRow;
  std::int16_t torpedoColumn = TorpedoStartColumn;  // its first character
  bool firstShot = true;
  bool rowHoldsAnswer = false;
  bool rowHoldsCorrectAnswer = false;
};


void WriteTextAt(int column, int row, const std::string& text) {
  MoveCursor(column, row);
  WriteText(text);
}

void DropOneWaitingKey() {
  if (KeyWaiting()) ReadKey();
}

// A delay of 0 runs the game as fast as the screen goes; the report then
// shows the most it promises rather than dividing by zero.
long long SpeedFromDelay(int delay) { return delay > 0 ? 1000 / delay : 1000; }

std::int16_t BlendedDelay() { return static_cast<std::int16_t>(0.5 * SubReflexDelay + 0.5 * SubAverageDelay); }

// A dive is never faster than the one before; from 150 ms on it stays.
void SlowDiveDown() {
  if (SubStepDelay < 100) {
    SubStepDelay = static_cast<std::int16_t>(SubStepDelay * 3 / 2);
  } else if (SubStepDelay < 150) {
    SubStepDelay = static_cast<std::int16_t>(SubStepDelay * 11 / 10);
  }
}

void BeginDive(AttackState& attack) {
  SlowDiveDown();
  attack.subRow = SeaRow;
  WriteTextAt(SubColumn, BottomRow, std::string(7, ' '));
  WriteTextAt(SubColumn, DiveSignRow, "DIVE");
  if (!attack.torpedoRunning) {
    DrawSeaLine();
    WaitMilliseconds(200);
    DrawSeaLine();
    WriteTextAt(SubColumn, DiveSignRow, "    ");
    WaitMilliseconds(200);
  }
  WaitMilliseconds(RandomInt(100));
}

void FireTorpedo(AttackState& attack) {
  attack.torpedoRunning = true;
  attack.torpedoRow = attack.subRow;
  attack.rowHoldsAnswer = false;
  for (int i = 1; i <= 3; ++i) attack.rowHoldsAnswer = attack.rowHoldsAnswer || AnswerRow[i] == attack.torpedoRow;
  attack.rowHoldsCorrectAnswer = false;
  if (attack.rowHoldsAnswer) {
    SetCorrectDigit();
    if (AnswerRow[CorrectDigit] == attack.torpedoRow) {
      attack.rowHoldsCorrectAnswer = true;
      // Only the first torpedo along an answer row counts for the judge.
      if (FirstAttempt) DrillState.answerCorrect = true;
    }
    FirstAttempt = false;
  }
  attack.torpedoColumn = TorpedoStartColumn;
}

// Reads the key of this step. True when the key ends the attack.
bool HandleSubKey(AttackState& attack) {
  SubKey = UpperCaseKey(ReadKey());
  switch (SubKey) {
    case '#':
      return true;
    case 'H':
      ShowHintScreen();
      DropOneWaitingKey();
      return true;
    case 'Q':
      FinishRun();
    case 'S':
      ShowCurrentScore();
      EndLine();
      EndLine();
      PausePrompt();
      return true;
    default:
      FireTorpedo(attack);
      return false;
  }
}

// Six columns per step; the trailing blank erases the tail. True when the
// torpedo hit the correct answer and the attack is over.
bool RunTorpedo(AttackState& attack) {
  for (int i = 0; i < TorpedoColumnsPerStep; ++i) {
    WriteTextAt(attack.torpedoColumn, attack.torpedoRow, TorpedoSprite);
    WriteTextAt(attack.torpedoColumn + 9, attack.torpedoRow, " ");
    --attack.torpedoColumn;
  }
  if (attack.torpedoColumn >= 2) return false;

  attack.torpedoRunning = false;
  // Keys typed during the run are not taken as shots.
  while (KeyWaiting()) ReadKey();
  if (!attack.rowHoldsAnswer) {
    WriteTextAt(1, attack.torpedoRow, "<missed>           ");
    return false;
  }
  if (attack.firstShot) {
    attack.firstShot = false;
    SubReflexDelay = SubStepDelay;
  }
  if (attack.rowHoldsCorrectAnswer) {
    ShowHitExplosion(4, attack.torpedoRow);
    return true;
  }
  WriteTextAt(1, attack.torpedoRow, "DUD... try again   ");
  DropOneWaitingKey();
  return false;
}

void SetUpSubmarineScreen() {
  ClearScreen();
  WriteText("Press a key to fire torpedo    [S:score H:Hint Q:Quit #:Game]    Question:");
  EndLine();
  ShowLaidOutText(DecodeLine(CurrentRecord().questionText));
  DrawSeaLine();
  ShuffleAnswers();
  ListSubmarineAnswers();
}

// Set-up and attacks until the correct answer is hit; false when # leaves the format.
bool PlaySubmarineQuestion() {
  for (;;) {
    if (SubKey == '#') return false;
    SetUpSubmarineScreen();
    SubAverageDelay = BlendedDelay();
    SubStepDelay = static_cast<std::int16_t>(SubAverageDelay * 2 / 3);
    SubmarineAttack();
    if (SubKey != 'H' && SubKey != 'S' && SubKey != '#') return true;
  }
}
}  // namespace

void BuildSubmarineSprites() {
  TorpedoSprite = std::string(5, '\xDC') + "*...";
  SubHullSprite = "\x11\xDB\xDB\xDB\x10\x15";
  SubTowerSprite = "  \xDC   ";
}

void SubmarineGame() {
  double slowness = 1.0 - GameSpeed;
  slowness = slowness * slowness * slowness;
  SubAverageDelay = static_cast<std::int16_t>(700.0 * slowness + 1.0);
  SubReflexDelay = SubAverageDelay;
  for (;;) {
    // SelectQuestion tests the integrity check before it draws.
    SelectQuestion();
    FirstAttempt = true;
    DrillState.answerCorrect = false;
    SubKey = '?';
    if (!PlaySubmarineQuestion()) return;
    ShowHintAfterAnswer();
    ShowReflexSpeed();
    JudgeAnswer();
  }
}

void SubmarineAttack() {
  AttackState attack;
  SubStepDelay = static_cast<std::int16_t>(SubStepDelay / 2);
  for (;;) {
    BeginDive(attack);
    while (attack.subRow <= BottomRow) {
      WaitMilliseconds(SubStepDelay);
      WriteTextAt(SubColumn, attack.subRow, SubHullSprite);
      WriteTextAt(SubColumn, attack.subRow - 1, SubTowerSprite);
      WriteTextAt(SubColumn, attack.subRow - 2, std::string(6, ' '));
      // Restores the waves the submarine has blanked on row 5.
      if (attack.subRow % 5 == 0) DrawSeaLine();
      // Keys are not read while a torpedo runs.
      if (!attack.torpedoRunning && KeyWaiting() && HandleSubKey(attack)) return;
      ++attack.subRow;
      if (attack.torpedoRunning && RunTorpedo(attack)) return;
    }
    WriteTextAt(SubColumn, attack.subRow - 2, std::string(6, ' '));
  }
}

void ShowReflexSpeed() {
  EndLine();
  WriteText("Your reflex speed was: ");
  WriteNumber(SpeedFromDelay(SubReflexDelay));
  WriteText(" (1000 maximum possible)");
  EndLine();
  // The divisor is what becomes SubAverageDelay at the next set-up.
  WriteText("Weighted average speed: ");
  WriteNumber(SpeedFromDelay(BlendedDelay()));
  EndLine();
}

void DrawSeaLine() {
  for (int column = 1; column <= 80; ++column) {
    MoveCursor(column, SeaRow);
    WriteChar((column + SeaPhase) % 2 != 0 ? '/' : '\\');
  }
  SeaPhase = static_cast<std::int16_t>(SeaPhase + 1);
}

void ListSubmarineAnswers() {
  const QuestionRecord& record = CurrentRecord();
  for (int i = 1; i <= 3; ++i) {
    AnswerRow[i] = static_cast<std::int16_t>(4 * i + 6);
    WriteTextAt(1, AnswerRow[i], DecodeLine(StoredAnswer(record, AnswerOrder[i])));
  }
}
