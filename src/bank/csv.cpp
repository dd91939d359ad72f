/*
 * Splits CSV bytes into rows with a state machine and, going the other way, quotes fields into
 * lines. Feed moves plain bytes in runs and gives the rest to Take one at a time; both paths fill
 * one text buffer, with field ends kept as offsets into it. EndRow passes a finished row to the
 * caller's sink and clears the row's state. What is known between bytes lives in the reader, so a
 * piece may break off anywhere, even between a carriage return and its line feed. End has to
 * follow the last Feed, or a row without a line end is not delivered.
 */
#include "bank/csv.h"

#include <utility>

namespace {

constexpr std::array<bool, 256> EndingAt(std::string_view bytes) {
  std::array<bool, 256> ends{};
  // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
  for (char c : bytes) ends[static_cast<unsigned char>(c)] = true;
  return ends;
}

// Like the reader's own two tables it ends at a line feed, so no run holds one and Take alone can
// count lines.
constexpr std::array<bool, 256> SkippedRunEnds = EndingAt("\n");

}  // namespace

CsvReader::CsvReader(CsvSyntax syntax, std::size_t maxRowBytes)
    : syntax_(syntax),
      maxRowBytes_(maxRowBytes),
      unquotedRunEnds_(EndingAt("\"\r\n")),
      quotedRunEnds_(EndingAt(syntax.spreadsheet ? "\"\n\r" : "\"\n")) {
  unquotedRunEnds_[static_cast<unsigned char>(syntax.separator)] = true;
}

void CsvReader::Feed(std::string_view bytes, const RowSink& take) {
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
      // A spreadsheet's field may start with spaces that an opening quote drops.
      if (!carriageReturnPending_ && !syntax_.spreadsheet) ends = &unquotedRunEnds_;
      break;
    case State::Unquoted:
      // While a carriage return is pending the run is empty, so the next byte reaches
      // TakeOutsideQuotes, which settles whether the return was text.
      if (!carriageReturnPending_) ends = &unquotedRunEnds_;
      break;
    case State::Quoted:
      ends = &quotedRunEnds_;
      break;
    case State::SkippingLine:
      ends = &SkippedRunEnds;
      break;
    case State::LeadingSpaces:
    case State::AfterQuote:
    case State::Padding:
      break;
  }
  std::size_t run = 0;
  if (ends != nullptr) {
    while (run < bytes.size() && !(*ends)[static_cast<unsigned char>(bytes[run])]) ++run;
  }
  return run;
}

void CsvReader::StartRowIfNew() {
  // A count of zero marks a row not yet begun. A faulted row skips EndField, so fieldLine_ has to
  // be set afresh here.
  if (rowBytes_ > 0) return;
  row_.line = line_;
  fieldLine_ = line_;
}

void CsvReader::TakeRun(std::string_view run) {
  StartRowIfNew();
  rowBytes_ += run.size();
  if (state_ == State::SkippingLine) return;
  // Checked before the append, so text_ never outgrows maxRowBytes_.
  if (rowBytes_ > maxRowBytes_) return FailTooLong();
  text_.append(run);
  if (state_ == State::FieldStart) state_ = State::Unquoted;
}

void CsvReader::FailTooLong() {
  Fail(CsvFault::Kind::RowTooLong, line_, "the row is longer than " + std::to_string(maxRowBytes_) + " bytes");
}

void CsvReader::End(const RowSink& take) {
  // Input that is empty or ends in a line end gives no extra row.
  if (rowBytes_ == 0) return;
  // A carriage return that ends the bytes ends the row as well.
  carriageReturnPending_ = false;
  if (state_ == State::Quoted) {
    Fail(CsvFault::Kind::QuoteNotClosed, fieldLine_, "a quoted field is not closed before the end of the file");
  }
  EndRow(take);
}

void CsvReader::Take(char c, const RowSink& take) {
  StartRowIfNew();
  if (++rowBytes_ > maxRowBytes_ && state_ != State::SkippingLine) FailTooLong();
  if (c == '\n') ++line_;
  switch (state_) {
    case State::SkippingLine:
      if (c == '\n') EndRow(take);
      return;
    case State::Quoted:
      if (c == '"') {
        state_ = State::AfterQuote;
      } else if (c != '\r' || !syntax_.spreadsheet) {
        text_.push_back(c);
      }
      return;
    default:
      TakeOutsideQuotes(c, take);
  }
}

void CsvReader::TakeOutsideQuotes(char c, const RowSink& take) {
  // In an unquoted a, CR, b the return was text and goes in ahead of b; after a closing quote it
  // fails the row instead, hence the check for SkippingLine.
  if (carriageReturnPending_) {
    carriageReturnPending_ = false;
    if (c == '\n') return EndRow(take);
    // A spreadsheet's carriage return that ends a field is no text of it.
    if (c != syntax_.separator || !syntax_.spreadsheet) TakeOrdinary('\r');
    if (state_ == State::SkippingLine) {
      if (c == '\n') EndRow(take);
      return;
    }
  }
  const bool afterQuote = state_ == State::AfterQuote || state_ == State::Padding;
  if (c == syntax_.separator) {
    EndField();
    state_ = State::FieldStart;
  } else if (c == '\n') {
    EndRow(take);
  } else if (c == '"') {
    TakeQuote();
  } else if (syntax_.spreadsheet && afterQuote && (c == ' ' || c == '\r')) {
    state_ = State::Padding;
  } else if (c == '\r') {
    carriageReturnPending_ = true;
  } else if (syntax_.spreadsheet && c == ' ' && (state_ == State::FieldStart || state_ == State::LeadingSpaces)) {
    text_.push_back(c);
    state_ = State::LeadingSpaces;
  } else {
    TakeOrdinary(c);
  }
}

void CsvReader::TakeQuote() {
  switch (state_) {
    case State::LeadingSpaces:
      // Drops only this field's spaces: for a,  "b" text_ is cut from 3 bytes back to 1, the end
      // of the first field.
      text_.resize(ends_.empty() ? 0 : ends_.back());
      [[fallthrough]];
    case State::FieldStart:
      state_ = State::Quoted;
      return;
    case State::AfterQuote:
      text_.push_back('"');  // a doubled quote stands for one
      state_ = State::Quoted;
      return;
    case State::Unquoted:
      if (syntax_.spreadsheet) return text_.push_back('"');
      return Fail(CsvFault::Kind::QuoteInsideField, line_, "a double quote inside a field that does not start with one");
    default:
      return TakeOrdinary('"');
  }
}

void CsvReader::TakeOrdinary(char c) {
  if (state_ == State::AfterQuote || state_ == State::Padding) {
    return Fail(CsvFault::Kind::TextAfterClosingQuote, line_, "a quoted field goes on after its closing quote");
  }
  text_.push_back(c);
  state_ = State::Unquoted;
}

void CsvReader::EndField() {
  ends_.push_back(text_.size());
  row_.fieldLines.push_back(fieldLine_);
  fieldLine_ = line_;
}

void CsvReader::EndRow(const RowSink& take) {
  row_.fields.clear();
  if (row_.fault) {
    row_.fieldLines.clear();
  } else {
    EndField();
    // Views are made only now that text_ has stopped growing, since an append could move its
    // buffer. With text_ abc and ends_ 1 and 3 the fields are a and bc; a blank line gives one
    // empty field.
    std::size_t start = 0;
    for (std::size_t end : ends_) {
      row_.fields.emplace_back(text_.data() + start, end - start);
      start = end;
    }
  }
  take(row_);
  text_.clear();
  ends_.clear();
  row_.fieldLines.clear();
  row_.fault.reset();
  rowBytes_ = 0;
  carriageReturnPending_ = false;
  state_ = State::FieldStart;
}

// Delivers nothing itself: the faulted row waits for the next line feed, even one meant as quoted
// text, or for End.
void CsvReader::Fail(CsvFault::Kind kind, int line, std::string why) {
  if (!row_.fault) row_.fault = CsvFault{kind, line, std::move(why)};
  state_ = State::SkippingLine;
}

// For example, a"b becomes "a""b", while plain text comes back unchanged.
std::string CsvField(std::string_view text, CsvQuoting quoting) {
  const std::string_view quotedFor = quoting == CsvQuoting::AlsoSemicolons ? ",;\"\r\n" : ",\"\r\n";
  if (text.find_first_of(quotedFor) == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted.push_back('"');
    quoted.push_back(c);
  }
  return quoted + "\"";
}

// An empty list gives a bare line end, which CsvReader reads back as one empty field.
std::string CsvLine(const std::vector<std::string>& fields, CsvQuoting quoting) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line.push_back(',');
    line += CsvField(fields[i], quoting);
  }
  return line + "\r\n";
}
