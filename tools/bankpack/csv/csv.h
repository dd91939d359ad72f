// CSV as RFC 4180 has it: rows read from bytes that come in pieces of any
// size, so a record of a school year is never held whole, and fields
// quoted for writing one that any spreadsheet opens.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bank/record_layout.h"

struct CsvRow {
  int line = 0;                          // the line the row starts on
  std::vector<std::string_view> fields;  // valid while the row is being taken
  std::optional<std::string> fault;      // why the row is no CSV; its fields are then not to be used
};

// A row ends at a line feed outside quotes; a carriage return before it
// belongs to the line end. A quoted field may hold commas, line ends and
// doubled quotes. A malformed row is skipped to the end of its line.
class CsvReader {
 public:
  using RowSink = std::function<void(const CsvRow&)>;

  // A row of more bytes than this is a fault, so one never ending quoted
  // field cannot fill memory.
  explicit CsvReader(std::size_t maxRowBytes);

  // Every row these bytes complete goes to `take`.
  void Feed(std::string_view bytes, const RowSink& take);
  // The last row, where the bytes end without its line end.
  void End(const RowSink& take);

 private:
  enum class State { FieldStart, Unquoted, Quoted, AfterQuote, SkippingLine };

  // How many of the bytes, from the first, go into the row as they are:
  // text of a field, or the rest of a line being skipped.
  std::size_t PlainRun(std::string_view bytes) const;
  void TakeRun(std::string_view run);
  void Take(char c, const RowSink& take);
  void TakeOutsideQuotes(char c, const RowSink& take);
  void TakeOrdinary(char c);
  void EndField();
  void EndRow(const RowSink& take);
  void Fail(std::string why);
  std::string TooLongText() const;

  std::size_t maxRowBytes_;
  State state_ = State::FieldStart;
  bool carriageReturnPending_ = false;  // outside quotes: a line end, if a line feed follows
  int line_ = 1;
  std::size_t rowBytes_ = 0;
  std::string text_;                // the row's fields one after another
  std::vector<std::size_t> ends_;   // where each field ends in text_
  CsvRow row_;
};

// The fields joined by commas, ended by CR LF.
std::string CsvLine(const std::vector<std::string>& fields);
