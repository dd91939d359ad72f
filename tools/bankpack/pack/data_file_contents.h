// What the five data files of a packed bank hold: the decode table and one
// question file per level, each line ending in CR LF.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "bank/bank_format.h"
#include "bankpack/model/question.h"
#include "bankpack/pack/prefix_code.h"

// A question's five compressed lines, in file order.
using PackedQuestion = std::array<std::string, FieldCount>;

// An ignored first number, the entry count, then node and character code
// for each leaf, by rising node number.
std::string DecodeTableFileText(const PrefixCode& code);

// Five lines per question, then the end group: the digest of the question
// lines, the digest of the decode table packed with them (so the drill can
// tell files of two packs apart), two empty lines and the end mark.
std::string QuestionFileText(const std::vector<PackedQuestion>& questions, const std::string& decodeTable);
