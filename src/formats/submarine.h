#pragma once

#include <array>
#include <cstdint>
#include <string>

// Phase of the sea surface: each drawing of the sea line flips its pattern.
extern std::int16_t SeaPhase;
// Lower half blocks, then "*..." (9 characters).
extern std::string TorpedoSprite;
// The hull, on the submarine row: nose, three blocks, stern, screw.
extern std::string SubHullSprite;
// The tower, on the row above the hull.
extern std::string SubTowerSprite;

// Running weighted average step delay, ms; from GameSpeed when the format is entered.
extern std::int16_t SubAverageDelay;
// Step delay when the attack's first answer-row torpedo finished its run, ms.
extern std::int16_t SubReflexDelay;
// Wait per submarine step in the current dive, ms.
extern std::int16_t SubStepDelay;
// True at each new question until a torpedo runs along an answer row.
extern bool FirstAttempt;
// Last key read, upper-cased; tells the caller why an attack ended.
extern std::uint8_t SubKey;
// Screen row of displayed answer 1, 2, 3 (index 0 unused).
extern std::array<std::int16_t, 4> AnswerRow;

// The three sprite texts; start-up calls it once.
void BuildSubmarineSprites();

void SubmarineGame();
// Dives until the correct answer is torpedoed or #, H or S is handled.
void SubmarineAttack();
void ShowReflexSpeed();
// Row 5, with the pattern of the current SeaPhase; advances SeaPhase.
void DrawSeaLine();
// Sets AnswerRow and writes the answers at the left edge.
void ListSubmarineAnswers();
