#pragma once

#include <cstdint>
#include <string>

// Low four bits: the colour code (11 = changing colours); +16: black background.
extern std::int16_t ColourChoice;

void ApplyScreenColours();
void ChooseScreenColours();
void WriteColourMenuLine(const std::string& text);
