// The state of the answer formats: the game speed and, for each game, one
// struct of everything it keeps while it runs. Defined without start values:
// start-up and the games' own set-ups give them.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

// 0 slowest .. 1 fastest; 0.5 at start-up.
extern double GameSpeed;

struct BomberValues {
  // The plane: nose first, then body, wings and a trailing blank that
  // erases its tail as it moves one column left. Built when the format is entered.
  std::string sprite;
  // Milliseconds per step; from GameSpeed at every set-up, slowed from pass to pass.
  std::int16_t stepDelay;
  // Cells of digits 1..3 in the current landscape (index 0 unused).
  std::array<std::int16_t, 4> digitColumn;
  std::array<std::int16_t, 4> digitRow;
  // Rows holding a digit in the current landscape, a quick test before the cell test.
  std::bitset<32> digitRows;
  // A digit the current landscape did not place keeps the cell of an
  // earlier landscape (or none at all); it must not be hit there.
  std::array<bool, 4> digitPlaced;
  // Column of the plane's nose in this pass: 75 down to 2.
  std::int16_t planeColumn;
  // Row of the bomb; 7 while none is on its way.
  std::int8_t bombRow;
  bool falling;  // a bomb is on its way
  // A bomb has landed on a digit in this question: where, and on which.
  bool hitMade;
  std::int16_t hitColumn;
  std::int16_t hitRow;
  std::int16_t hitDigit;
  // Last key read, upper-cased; '#' makes the next set-up leave the format.
  std::uint8_t lastKey;
};

// The bomber's state while it runs.
extern BomberValues Bomber;

struct SubmarineValues {
  // Phase of the sea surface: each drawing of the sea line flips its pattern.
  std::int16_t seaPhase;
  // Lower half blocks, then "*..." (9 characters).
  std::string torpedoSprite;
  // The hull, on the submarine row: nose, three blocks, stern, screw.
  std::string hullSprite;
  // The tower, on the row above the hull.
  std::string towerSprite;
  // Running weighted average step delay, ms; from GameSpeed when the format is entered.
  std::int16_t averageDelay;
  // Step delay when the attack's first answer-row torpedo finished its run, ms.
  std::int16_t reflexDelay;
  // Wait per submarine step in the current dive, ms.
  std::int16_t stepDelay;
  // True at each new question until a torpedo runs along an answer row.
  bool firstAttempt;
  // The answer digit (1..3) of the row the question's first torpedo along an answer row ran along, or 0: the answer the judge gets.
  int firstAttemptDigit;
  // Last key read, upper-cased; tells the caller why an attack ended.
  std::uint8_t key;
  // The attack being played: the hull's row and the torpedo's run.
  std::int16_t subRow;
  bool torpedoRunning;
  std::int16_t torpedoRow;
  std::int16_t torpedoColumn;  // column of its first character
  bool firstShot;              // no answer-row torpedo of this attack has finished yet
  bool rowHoldsAnswer;         // the torpedo runs along an answer's row
  bool rowHoldsCorrectAnswer;  // ... along the correct answer's row
};

// The submarine's state, kept between questions while the format runs.
extern SubmarineValues Submarine;

struct RaceValues {
  int carColumn;              // column of the car on row 5
  int previousColumn;         // car column before this step's move
  std::uint8_t steeringKey;   // steers while it stays 'K' or 'M'
  double obstacleRate;        // how likely extra track characters are in a step
  double stepDelay;           // pause after each step, ms; its integer part is waited
  bool crashed;               // the car has hit something: the race is over
  int hitDigit;               // ... an answer's digit (1..3), or 0 for anything else: the answer the judge gets
};

// The race being run; every race starts it afresh.
extern RaceValues Race;
