// A bank's texts as a packed bank holds them, whoever read them: from the
// five data files, or from sources that pack.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "bank/question_bank.h"
#include "bankpack/imports/bank_sources.h"
#include "bankpack/model/question.h"

// A question's five texts in file order: code page 437 bytes, with the
// drill's line-break markup in the question and the hint.
using QuestionTexts = std::array<std::string, FieldCount>;

// Levels 1 to 4.
using BankTexts = std::array<std::vector<QuestionTexts>, LevelCount>;

// The texts of questions read from sources, each level's files in order.
BankTexts TextsOf(const BankLevels& levels);
