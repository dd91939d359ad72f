// Reading one source file of whatever format its name says: the bank's own
// (.txt, and any other name), or a teacher's questions as the learning
// platform or a spreadsheet keeps them (.gift, Moodle XML in .xml, .csv).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "bank/question_bank.h"
#include "bankpack/model/diagnostic.h"
#include "bankpack/model/question.h"
#include "bankpack/sources/source_kinds.h"

// `level` is the one the file's name or place gives it (1 to 4), or 0 for
// a file that tells each question's level itself.
FileQuestions ReadSourceQuestions(const SourceFile& source, int level, const SourceOptions& options,
                                  Diagnostics& diagnostics);
