// Reading Moodle XML, the learning platform's export of a question bank,
// with libxml2: a <quiz> of <question> elements, category questions among
// them placing the questions after them.
#pragma once

#include "bankpack/model/diagnostic.h"
#include "bankpack/model/question.h"
#include "bankpack/sources/source_kinds.h"

// Single-answer multiple choice is taken (one answer of full credit, the
// others wrong); every other question is skipped and named. `level` is the
// one the file's name gives, 0 for none: then each question's category names it.
FileQuestions ReadMoodleXml(const SourceFile& source, int level, const SourceOptions& options,
                            Diagnostics& diagnostics);
