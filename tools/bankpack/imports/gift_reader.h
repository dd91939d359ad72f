// Reading GIFT, the learning platform's plain-text format for questions:
// blocks parted by blank lines, each a question with its answers between
// braces, or a $CATEGORY: line that places the questions after it.
#pragma once

#include "bankpack/model/diagnostic.h"
#include "bankpack/model/question.h"
#include "bankpack/sources/source_kinds.h"

// Single-answer multiple choice is taken (one = answer, two or more ~
// ones); every other question is skipped and named. `level` is the one
// the file's name gives, 0 for none: then each question's category names it.
FileQuestions ReadGift(const SourceFile& source, int level, const SourceOptions& options, Diagnostics& diagnostics);
