#include "formats/race_car.h"

#include <algorithm>
#include <array>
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
constexpr std::uint8_t CarCharacter = 178;  // dark shade
constexpr int CarRow = 5;
constexpr int TrackRow = Screen::Rows - 1;
constexpr int StartColumn = 40;

constexpr std::array<std::string_view, 8> LinesAbove{
    ">> Press the following keys for special controls: <<",
    "H: for a hint",
    "S: for your current Score - note: system adjusts difficulty!",
    "Q: to quit this session",
    "#: to change the game format: MultCh, Sub, Bomber, RaceCar",
    "",
    "Here is your current Question:",
    "",
};
constexpr std::array<std::string_view, 9> LinesBelow{
    "",
    "The following are your three choices.  Please remember",
    "    the digit corresponding to your choice.  your  job",
    "    is to steer your vehicle around obstacles and  any",
    "    incorrect digits you encounter and ram into a digit",
    "    which corresponds to the correct answer, using the.",
    "    right and left arrow keys to steer.",
    "",
    "Press any key to begin.  (Use the arrow keys to steer)",
};
constexpr QuestionScreen RaceScreen{LinesAbove, LinesBelow, AnswerPlacement::Spaced, AnswerOrdering::Shuffle};

// The question screen until a key starts the race; that key (upper-cased)
// is returned. False when # leaves the game.
bool AwaitRaceStart(std::uint8_t& startKey) {
  for (;;) {
    DrawQuestionScreen(CurrentRecord(), RaceScreen);
    startKey = UpperCaseKey(ReadKey());
    switch (ObeyCommandKey(startKey)) {
      case Command::Leave:
        return false;
      case Command::Redraw:
        break;
      case Command::None:
        return true;
    }
  }
}

// Written through the ordinary text output, so codes 7, 8, 10 and 13 act
// as controls and show nothing.
void DrawTrackCharacter() {
  MoveCursor(RandomInt(Screen::Columns) + 1, TrackRow);
  if (RandomInt(8) < 4) {
    WriteChar(static_cast<std::uint8_t>('1' + RandomInt(3)));
  } else {
    WriteChar(static_cast<std::uint8_t>(RandomInt(256)));
  }
}

void DrawTrackCharacters() {
  do {
    DrawTrackCharacter();
  } while (!(RandomInt(256) > Race.obstacleRate * 256));
}

void ScrollTrack() {
  MoveCursor(1, Screen::Rows);
  EndLine();
}

void Crash(std::uint8_t code) {
  Race.crashed = true;
  const int column = Race.carColumn;
  // A message position left of column 1 is ignored: it then starts at the cursor.
  if (code >= '1' && code <= '3') Race.hitDigit = code - '0';
  if (code - '0' == CorrectDigit()) {
    ShowHitExplosion(column, CarRow);
    MoveCursor(column - 10, CarRow);
    WriteText("*** RIGHT ANSWER ***");
  } else if (code >= '1' && code <= '3') {
    MoveCursor(column - 10, CarRow);
    WriteText(">>> WRONG ANSWER <<<");
    EndLine();
  } else {
    MoveCursor(column - 2, CarRow);
    WriteText("BOOM!");
    MoveCursor(column - 7, CarRow + 1);
    WriteText("  YOU MISSED  ");
  }
  WaitMilliseconds(1000);
}

void RaceStep() {
  DrawTrackCharacters();
  ScrollTrack();
  Race.previousColumn = Race.carColumn;
  if (KeyWaiting()) Race.steeringKey = ReadKey();
  // The steering key stays set, so the car keeps moving until another key stops it.
  if (Race.steeringKey == 'K') --Race.carColumn;
  if (Race.steeringKey == 'M') ++Race.carColumn;
  Race.carColumn = std::clamp(Race.carColumn, 1, Screen::Columns);
  MoveCursor(Race.carColumn, CarRow);
  const std::uint8_t code = ReadScreenChar(Race.carColumn, CarRow);
  if (code != ' ') Crash(code);
  WriteChar(CarCharacter);
  // Over the car image that the scroll moved up: a trail of dots.
  MoveCursor(Race.previousColumn, CarRow - 1);
  WriteChar('.');
  if (Race.obstacleRate < 0.8) Race.obstacleRate *= 1.05;
  WaitMilliseconds(static_cast<int>(Race.stepDelay));
  if (Race.stepDelay < 800) Race.stepDelay *= 1.01;
}

void RunRace(std::uint8_t startKey) {
  ClearScreen();
  Race = RaceValues{StartColumn, StartColumn, startKey, 1.0 / 60, GameSpeedDelay(400.0, 4), false, 0};
  MoveCursor(StartColumn, CarRow);
  WriteChar(CarCharacter);
  while (!Race.crashed) RaceStep();
}
}  // namespace

void RaceCarGame() {
  for (;;) {
    // SelectQuestion tests the integrity check before it draws.
    SelectQuestion();
    std::uint8_t startKey = 0;
    if (!AwaitRaceStart(startKey)) return;
    RunRace(startKey);
    DropWaitingKeys();
    ShowHintAfterAnswer();
    JudgeAnswer(Race.hitDigit);
    DropWaitingKeys();
  }
}
