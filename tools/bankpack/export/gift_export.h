// Writing a bank as GIFT for the learning platform's import: a category
// per level, each question as multiple choice in plain text with its hint
// as general feedback, every character GIFT reads as markup escaped.
#pragma once

#include <string>

#include "bankpack/pack/packed_texts.h"

std::string GiftText(const BankTexts& bank);
