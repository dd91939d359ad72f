// Reading one source file of whatever format its name says: the bank's own
// (.txt, and any other name), or a teacher's questions as the learning
// platform or a spreadsheet keeps them (.gift, Moodle XML in .xml, .csv).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "bank/question_bank.h"
#include "bankpack/diagnostic.h"
#include "bankpack/source_parser.h"

enum class SourceFormat { Bank, Gift, MoodleXml, Csv };

SourceFormat FormatOf(const std::string& path);
// The endings of sources, as messages list them.
constexpr const char* SourceEndings = ".txt, .gift, .xml or .csv";

// The bank's own files hold one level each; the others may hold all four.
bool HoldsSeveralLevels(SourceFormat format);

// How a teacher's files are to be taken.
struct SourceOptions {
  bool firstTwoWrong = false;  // --two-wrong first: of more wrong answers, keep the first two
  std::string encoding;        // --encoding NAME: the CSV files' encoding, when it is not UTF-8
};

struct FileQuestions {
  std::array<std::vector<SourceQuestion>, LevelCount> levels;  // levels 1 to 4
  bool stopped = false;  // a fault stopped the reading, so its levels may rightly be empty
};

// `level` is the one the file's name or place gives it (1 to 4), or 0 for
// a file that tells each question's level itself.
FileQuestions ReadSourceQuestions(const SourceFile& source, int level, const SourceOptions& options,
                                  Diagnostics& diagnostics);
