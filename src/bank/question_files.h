// Loading the four question files into the question bank at start-up.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "bank/bank_format.h"
#include "bank/question_bank.h"
#include "console/data_file.h"

// Reads the four question files with the progress line; a bad file ends the run.
// The longest question file a full level needs: its questions and the end
// group, every line as long as the reader takes one.
constexpr std::size_t MaxQuestionFileBytes =
    (std::size_t{MaxQuestionsPerLevel} + 1) * GroupLines * (MaxTextLength + LineEnd.size());

void LoadQuestionFiles();

// The pieces of the loader, for a reader of a bank's files other than the
// drill's start-up: one group of five lines (a file that ends inside one
// ends the run), the end-group test, and a record cut to its field limits.
using QuestionGroup = std::array<std::string, GroupLines>;
QuestionGroup ReadQuestionGroup(DataFile& file, std::size_t questionsRead);
bool IsEndGroup(const QuestionGroup& group);
QuestionRecord RecordOf(const QuestionGroup& group);
