// What a question's figures tell a teacher to look at: a question too easy
// for its level, one answered right less often than a guess would be, a
// wrong answer taken more often than the right one, and a wrong answer
// nobody takes.
#pragma once

#include <string>
#include <vector>

#include "bankpack/results/analysis.h"
#include "bankpack/results/record_row.h"

enum class FlagKind { TooEasy, BelowChance, KeyError, DistractsNobody };

struct ItemFlag {
  FlagKind kind = FlagKind::TooEasy;
  Chosen wrong = Chosen::FirstWrong;  // the wrong answer a key error or an idle distractor is about
};

// Too easy: right in more than 95 % of at least 10 asks. Below chance:
// right in fewer than a third. Key error: a wrong answer chosen more often
// than the right one. Distracts nobody: a wrong answer never chosen in at
// least 20 asks.
std::vector<ItemFlag> FlagsOf(const QuestionFigures& figures);

// "too easy", "below chance", "key error (wrong1)", "distracts nobody (wrong2)".
std::string FlagLabel(const ItemFlag& flag);
// The flag with its figures: "too easy for its level: right in 20 of 20 asks (100.0 %)".
std::string FlagText(const ItemFlag& flag, const QuestionFigures& figures);
