/*
 * Splits CSV bytes into rows one byte at a time. The state lasts between calls, so a row may be
 * spread over several Feed calls, and End must follow the last of them to hand over a row without
 * a line end. Take counts bytes and lines and handles quoted and skipped text, TakeOutsideQuotes
 * handles the separators, and EndRow gives the row to the sink and resets for the next.
 */
#include "bankpack/csv.h"

#include <utility>

CsvReader::CsvReader(std::size_t maxRowBytes) : maxRowBytes_(maxRowBytes) {}

void CsvReader::Feed(std::string_view bytes, const RowSink& take) {
  for (char c : bytes) Take(c, take);
}

void CsvReader::End(const RowSink& take) {
  // No bytes since the last row means the input was empty or ended with a line end, so there is no
  // row to give.
  if (rowBytes_ == 0) return;
  // A carriage return that ends the bytes ends the row as well.
  carriageReturnPending_ = false;
  if (state_ == State::Quoted) Fail("a quoted field is not closed before the end of the file");
  EndRow(take);
}

void CsvReader::Take(char c, const RowSink& take) {
  if (rowBytes_ == 0) row_.line = line_;
  // The byte that passes the limit is already handled as skipped text, so a line feed there still
  // ends the row. The state test keeps the message from being built again for each further byte.
  if (++rowBytes_ > maxRowBytes_ && state_ != State::SkippingLine) {
    Fail("the row is longer than " + std::to_string(maxRowBytes_) + " bytes");
  }
  if (c == '\n') ++line_;
  switch (state_) {
    case State::SkippingLine:
      if (c == '\n') EndRow(take);
      return;
    case State::Quoted:
      if (c == '"') {
        state_ = State::AfterQuote;
      } else {
        text_.push_back(c);
      }
      return;
    default:
      TakeOutsideQuotes(c, take);
  }
}

void CsvReader::TakeOutsideQuotes(char c, const RowSink& take) {
  if (carriageReturnPending_) {
    carriageReturnPending_ = false;
    if (c == '\n') return EndRow(take);
    // The held carriage return was no line end, so it becomes text: a, CR, b gives one field of
    // three bytes. After a closing quote it is a fault instead, and c then belongs to the skipped
    // line.
    TakeOrdinary('\r');
    if (state_ == State::SkippingLine) {
      if (c == '\n') EndRow(take);
      return;
    }
  }
  switch (c) {
    case '\r':
      carriageReturnPending_ = true;
      return;
    case '\n':
      return EndRow(take);
    case ',':
      EndField();
      state_ = State::FieldStart;
      return;
    case '"':
      if (state_ == State::FieldStart) {
        state_ = State::Quoted;
      } else if (state_ == State::AfterQuote) {
        text_.push_back('"');  // a doubled quote stands for one
        state_ = State::Quoted;
      } else {
        Fail("a double quote inside a field that does not start with one");
      }
      return;
    default:
      TakeOrdinary(c);
  }
}

void CsvReader::TakeOrdinary(char c) {
  if (state_ == State::AfterQuote) return Fail("a quoted field goes on after its closing quote");
  text_.push_back(c);
  state_ = State::Unquoted;
}

void CsvReader::EndField() { ends_.push_back(text_.size()); }

void CsvReader::EndRow(const RowSink& take) {
  row_.fields.clear();
  if (!row_.fault) {
    EndField();
    std::size_t start = 0;
    for (std::size_t end : ends_) {
      // Fields are cut from text_ at the noted ends: for a,bc it holds abc with ends 1 and 3,
      // which gives a and bc.
      row_.fields.emplace_back(text_.data() + start, end - start);
      start = end;
    }
  }
  take(row_);
  text_.clear();
  ends_.clear();
  row_.fault.reset();
  rowBytes_ = 0;
  carriageReturnPending_ = false;
  state_ = State::FieldStart;
}

void CsvReader::Fail(std::string why) {
  if (!row_.fault) row_.fault = std::move(why);
  state_ = State::SkippingLine;
}

std::string CsvField(std::string_view text) {
  // Other text is written bare. A field say "hi" holds quotes, so it becomes "say ""hi""".
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted.push_back('"');
    quoted.push_back(c);
  }
  return quoted + "\"";
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line.push_back(',');
    line += CsvField(fields[i]);
  }
  return line + "\r\n";
}
