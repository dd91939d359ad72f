// Writing a bank as CSV for a spreadsheet: UTF-8 with a byte-order mark
// (so spreadsheets take it as UTF-8), a header row, then a row a question
// with its level by name; a line break stays a line break in its cell.
#pragma once

#include <string>

#include "bankpack/pack/packed_texts.h"

std::string CsvText(const BankTexts& bank);
