// Reading one results record: its header, then its rows one by one as the
// file comes in pieces, so that a record costs the memory of one row.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "bankpack/model/diagnostic.h"
#include "bankpack/results/record_row.h"

// Far more than a row of the record needs, however long the student's name.
constexpr std::size_t MaxResultsRowBytes = 4096;

struct RecordRead {
  enum class Outcome { Read, Refused, CannotRead };
  Outcome outcome = Outcome::Read;
  // Refused: "path:1: not a results record: ...". CannotRead: "cannot read path: ...".
  std::string message;
};

// What takes each well-formed row: why it cannot take it, or nothing.
using ResultsRowSink = std::function<std::optional<std::string>(const ResultsRow&)>;

// Hands every row of the record to `take`. A malformed row, and one `take`
// finds fault with, is skipped and named by file and line in `diagnostics`.
// A record whose first row is not the header is refused before any row is
// taken; an empty file holds no rows.
RecordRead ReadRecord(const std::string& path, const ResultsRowSink& take, Diagnostics& diagnostics);
