// The five data files of a packed bank: the decode table and one question
// file per level, each line ending in CR LF.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bank/bank_format.h"
#include "bankpack/prefix_code.h"
#include "bankpack/source_parser.h"

// A question's five compressed lines, in file order.
using PackedQuestion = std::array<std::string, FieldCount>;

// An ignored first number, the entry count, then node and character code
// for each leaf, by rising node number.
std::string DecodeTableFileText(const PrefixCode& code);

// Five lines per question, then the end group: the digest of the question
// lines, three empty lines and the end mark.
std::string QuestionFileText(const std::vector<PackedQuestion>& questions);

// Writes the files into `directory` (made when missing) as one change, so a
// failure leaves the bank that was there before, never a mix of two.
// Returns what went wrong, or nothing when every file was written.
std::optional<std::string> WriteBankFiles(const std::string& directory, const std::array<std::string, BankFileCount>& contents);
