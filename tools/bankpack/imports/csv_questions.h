// Reading CSV as spreadsheets write it (RFC 4180: fields in quotes may hold
// the separator, quotes written twice and line breaks): a header row names
// the columns, level, question, answer, wrong, wrong and hint in any order,
// and each row after it is a question.
#pragma once

#include "bankpack/model/diagnostic.h"
#include "bankpack/model/question.h"
#include "bankpack/sources/source_kinds.h"

// The separator is a comma or, as some spreadsheets write it, a semicolon;
// a UTF-8 byte-order mark is passed over. The file is UTF-8 unless the
// options name another encoding. `level` is the one the file's name gives,
// 0 for none: then the level column names each question's.
FileQuestions ReadCsv(const SourceFile& source, int level, const SourceOptions& options, Diagnostics& diagnostics);
