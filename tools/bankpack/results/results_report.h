// The item analysis as a teacher reads it: what was read, the students,
// the questions with their text and place in the sources, and the flags;
// or the questions' table as CSV for a spreadsheet.
#pragma once

#include <cstddef>
#include <string>

#include "bankpack/results/analysis.h"
#include "bankpack/results/results_bank.h"

// What the records held: their number, and the rows skipped as malformed.
struct RecordCounts {
  std::size_t records = 0;
  std::size_t malformedRows = 0;
};

// A line each: the bank's answers and run ends, the malformed rows
// skipped, and the rows of other banks counted apart, by bank.
std::string RowsSummaryText(const ResultsTally& tally, const RecordCounts& counts);

// The summary, then the students, the questions and the flags. `bank` is
// null when no folder was given; the questions then show no text or place.
std::string ResultsReportText(const ResultsTally& tally, const ResultsBank* bank, const RecordCounts& counts);

// One row a question asked, after a header row (RFC 4180, CR LF).
std::string QuestionsCsv(const ResultsTally& tally, const ResultsBank* bank);
