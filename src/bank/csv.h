// CSV as RFC 4180 has it, for every CSV the drill and the teacher's tool
// read or write: rows read from bytes that come in pieces of any size, so
// a record of a school year is never held whole, and fields quoted by one
// rule for writing files that any spreadsheet opens.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a file parts its fields. A results record is strict RFC 4180; a
// teacher's spreadsheet is taken as spreadsheets write it.
struct CsvSyntax {
  char separator = ',';
  // Spaces before an opening quote and after a closing one are passed
  // over, a quote within a field that does not start with one is text,
  // and a carriage return is text only within an unquoted field: one in
  // quotes, or ending a field, is what a spreadsheet adds to a line end.
  bool spreadsheet = false;
};

struct CsvFault {
  enum class Kind { QuoteInsideField, TextAfterClosingQuote, QuoteNotClosed, RowTooLong };
  Kind kind;
  int line;          // where it is; for a quote not closed, the line the field starts on
  std::string text;  // the fault in words
};

struct CsvRow {
  int line = 0;                          // the line the row starts on
  std::vector<std::string_view> fields;  // valid while the row is being taken
  std::vector<int> fieldLines;           // the line each field starts on
  std::optional<CsvFault> fault;         // why the row is no CSV; its fields are then not to be used
};

// A row ends at a line feed outside quotes; a carriage return before it
// belongs to the line end. A quoted field may hold separators, line ends
// and doubled quotes. A malformed row is skipped to the end of its line.
class CsvReader {
 public:
  using RowSink = std::function<void(const CsvRow&)>;

  // A row of more bytes than this is a fault, so one never ending quoted
  // field cannot fill memory.
  CsvReader(CsvSyntax syntax, std::size_t maxRowBytes);

  // Every row these bytes complete goes to `take`.
  void Feed(std::string_view bytes, const RowSink& take);
  // The last row, where the bytes end without its line end.
  void End(const RowSink& take);

 private:
  // LeadingSpaces and Padding only in a spreadsheet: spaces that go before
  // an opening quote, and what follows a closing one up to the separator.
  enum class State { FieldStart, LeadingSpaces, Unquoted, Quoted, AfterQuote, Padding, SkippingLine };
  // For each byte, whether it ends a run of plain bytes.
  using RunEnds = std::array<bool, 256>;

  // How many of the bytes, from the first, go into the row as they are:
  // text of a field, or the rest of a line being skipped.
  std::size_t PlainRun(std::string_view bytes) const;
  void StartRowIfNew();
  void TakeRun(std::string_view run);
  void Take(char c, const RowSink& take);
  void TakeOutsideQuotes(char c, const RowSink& take);
  void TakeQuote();
  void TakeOrdinary(char c);
  void EndField();
  void EndRow(const RowSink& take);
  void Fail(CsvFault::Kind kind, int line, std::string why);
  void FailTooLong();

  CsvSyntax syntax_;
  std::size_t maxRowBytes_;
  RunEnds unquotedRunEnds_;
  RunEnds quotedRunEnds_;
  State state_ = State::FieldStart;
  bool carriageReturnPending_ = false;  // outside quotes: a line end, if a line feed follows
  int line_ = 1;
  int fieldLine_ = 1;               // the line the field being read starts on
  std::size_t rowBytes_ = 0;
  std::string text_;                // the row's fields one after another
  std::vector<std::size_t> ends_;   // where each field ends in text_
  CsvRow row_;
};

// Which characters a field is quoted for: those that end or part it as
// RFC 4180 reads it, and for a file a spreadsheet opens a semicolon too,
// by which some spreadsheets part cells.
enum class CsvQuoting { Rfc4180, AlsoSemicolons };

// A field as CSV writes it: in quotes, its quotes doubled, when it holds a
// comma, a quote or a line end (or a semicolon, as `quoting` says).
std::string CsvField(std::string_view text, CsvQuoting quoting = CsvQuoting::Rfc4180);

// The fields, each as CsvField writes it, joined by commas and ended by CR LF.
std::string CsvLine(const std::vector<std::string>& fields, CsvQuoting quoting = CsvQuoting::Rfc4180);
