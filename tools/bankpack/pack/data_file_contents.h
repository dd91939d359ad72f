// What the five data files of a packed bank hold: the decode table and one
// question file per level, each line ending in CR LF.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "bank/bank_format.h"
#include "bank/question_bank.h"
#include "bankpack/model/question.h"
#include "bankpack/pack/prefix_code.h"

// A question's five compressed lines, in file order.
using PackedQuestion = std::array<std::string, FieldCount>;

// The five files, in BankFileNames order: the decode table (an ignored
// first number, the entry count, then node and character code for each
// leaf, by rising node number), then per level five lines per question and
// the end group: the digest of the question lines, the digest of the decode
// table, the pack's identity (so the drill can tell files of two packs
// apart), an empty line and the end mark.
std::array<std::string, BankFileCount> BankFileTexts(const PrefixCode& code,
                                                     const std::array<std::vector<PackedQuestion>, LevelCount>& levels);
