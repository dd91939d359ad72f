// Writing a bank as Moodle XML for the learning platform's import: a
// category question per level, each question as single-answer multiple
// choice in plain text (its line breaks and indentation kept), the hint
// as general feedback.
#pragma once

#include <string>

#include "bankpack/pack/packed_texts.h"

std::string MoodleXmlText(const BankTexts& bank);
