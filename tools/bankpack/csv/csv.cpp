/*
 * Reads CSV as a state machine that takes stretches of plain bytes in one step. Feed asks PlainRun
 * how far the current state can go before a byte that matters, gives that stretch to TakeRun and
 * sends the byte that stopped it through Take. Both ways count the row's bytes against the same
 * limit and note the line it starts on. The state lasts between calls, so a row may straddle them,
 * and End must follow the last Feed.
 */
#include "bankpack/csv/csv.h"

#include <array>
#include <utility>

namespace {

// For each byte, whether it ends a run of plain bytes: outside quotes, inside
// them, and in a line being skipped.
using RunEnds = std::array<bool, 256>;

constexpr RunEnds EndingAt(std::string_view bytes) {
  RunEnds ends{};
  // Without the cast, bytes from 128 up would be negative indexes where char is signed.
  for (char c : bytes) ends[static_cast<unsigned char>(c)] = true;
  return ends;
}

constexpr RunEnds UnquotedRunEnds = EndingAt(",\"\r\n");
// Commas and carriage returns are text inside quotes. A line feed is text too, but it has to pass
// through Take, which counts the lines.
constexpr RunEnds QuotedRunEnds = EndingAt("\"\n");
constexpr RunEnds SkippedRunEnds = EndingAt("\n");

}  // namespace

CsvReader::CsvReader(std::size_t maxRowBytes) : maxRowBytes_(maxRowBytes) {}

void CsvReader::Feed(std::string_view bytes, const RowSink& take) {
  // Each turn moves on by a run or by one byte. For ab,c the run ab goes to TakeRun, the comma to
  // Take and c to TakeRun again.
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t run = PlainRun(bytes.substr(at));
    if (run > 0) {
      TakeRun(bytes.substr(at, run));
      at += run;
    } else {
      Take(bytes[at++], take);
    }
  }
}

std::size_t CsvReader::PlainRun(std::string_view bytes) const {
  const RunEnds* ends = nullptr;
  switch (state_) {
    case State::FieldStart:
    case State::Unquoted:
      // After a carriage return even an ordinary byte must go through Take, which settles whether
      // the return was part of a line end.
      if (!carriageReturnPending_) ends = &UnquotedRunEnds;
      break;
    case State::Quoted:
      ends = &QuotedRunEnds;
      break;
    case State::SkippingLine:
      ends = &SkippedRunEnds;
      break;
    // Here the next byte decides between a doubled quote, the field's end and a fault, so no run
    // is taken.
    case State::AfterQuote:
      break;
  }
  std::size_t run = 0;
  if (ends != nullptr) {
    while (run < bytes.size() && !(*ends)[static_cast<unsigned char>(bytes[run])]) ++run;
  }
  return run;
}

void CsvReader::TakeRun(std::string_view run) {
  if (rowBytes_ == 0) row_.line = line_;
  // A run never holds a line feed, whatever the state, so line_ stays as it is.
  rowBytes_ += run.size();
  if (state_ == State::SkippingLine) return;
  // A run that crosses the limit is not stored at all, since a faulty row gives no fields.
  if (rowBytes_ > maxRowBytes_) return Fail(TooLongText());
  text_.append(run);
  // A quoted field stays Quoted. A bare one has now begun, so a quote met later in it is a fault
  // and not an opening quote.
  if (state_ == State::FieldStart) state_ = State::Unquoted;
}

std::string CsvReader::TooLongText() const { return "the row is longer than " + std::to_string(maxRowBytes_) + " bytes"; }

void CsvReader::End(const RowSink& take) {
  if (rowBytes_ == 0) return;
  // A carriage return that ends the bytes ends the row as well.
  carriageReturnPending_ = false;
  if (state_ == State::Quoted) Fail("a quoted field is not closed before the end of the file");
  EndRow(take);
}

void CsvReader::Take(char c, const RowSink& take) {
  if (rowBytes_ == 0) row_.line = line_;
  if (++rowBytes_ > maxRowBytes_ && state_ != State::SkippingLine) Fail(TooLongText());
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
    // The held carriage return turns out to be text, unless a closing quote came before it: then
    // it is a fault, and c is part of the line being skipped.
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
      // The views are made only once the row is whole, because text_ may move while it grows. They
      // end with the clearing below, so a sink must copy what it wants to keep.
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
  // The first fault of a row is the one reported; the rest of its line is skipped in any case.
  if (!row_.fault) row_.fault = std::move(why);
  state_ = State::SkippingLine;
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line.push_back(',');
    line += CsvField(fields[i]);
  }
  return line + "\r\n";
}
