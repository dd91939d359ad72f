/*
 * Feeds a file to the CSV reader piece by piece and passes each good row on. The first row
 * decides: if it is not the header, the record is refused and reading stops. Later faults only
 * cost their own row, which is named in the diagnostics.
 */
#include "bankpack/results/record_reader.h"

#include <string_view>
#include <utility>

#include "bank/bank_fault.h"
#include "bank/csv.h"
#include "console/regular_file.h"

namespace {

std::string RefusalText(const std::string& path, const std::string& why) {
  return LineMessage(path, 1, "not a results record: " + why + "; a record begins with the header " +
                                  RecordHeader());
}

}  // namespace

RecordRead ReadRecord(const std::string& path, const ResultsRowSink& take, Diagnostics& diagnostics) {
  RecordRead record;
  bool headerSeen = false;
  const CsvReader::RowSink takeRow = [&](const CsvRow& row) {
    // A piece can hold many rows, so more may arrive after the refusal; they are dropped here.
    if (record.outcome == RecordRead::Outcome::Refused) return;
    if (!headerSeen) {
      headerSeen = true;
      const std::optional<std::string> problem = row.fault ? row.fault->text : HeaderProblem(row.fields);
      if (problem) record = {RecordRead::Outcome::Refused, RefusalText(path, *problem)};
      return;
    }
    if (row.fault) return diagnostics.Fault(path, row.line, row.fault->text);
    const ResultsRowRead read = ReadResultsRow(row.fields);
    // The sink sees a row only if it was read without fault.
    std::optional<std::string> fault = read.fault ? read.fault : take(read.row);
    if (fault) diagnostics.Fault(path, row.line, std::move(*fault));
  };
  CsvReader reader({}, MaxResultsRowBytes);
  const RegularFileRead read = ReadRegularFileInPieces(path, [&](std::string_view piece) {
    reader.Feed(piece, takeRow);
    // Returning false asks for no further pieces once the record is refused.
    return record.outcome != RecordRead::Outcome::Refused;
  });
  if (read.outcome != RegularFileRead::Outcome::Read) {
    return {RecordRead::Outcome::CannotRead, "cannot read " + path + ": " + read.reason};
  }
  reader.End(takeRow);
  return record;
}
