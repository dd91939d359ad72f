/*
 * Reads a file's bytes into memory once and hands them out as lines or numbers from one shared
 * position. ReadDosTextFile turns every failed outcome of the read into a fault and only a good
 * read into a DosTextFile. ReadLine and ReadNumber may be mixed: both move position_ and keep
 * line_ and lineStarted_ in step, so a fault can name its line.
 */
#include "bank/dos_text_file.h"

#include <algorithm>

#include "console/platform.h"

namespace {
bool IsSpace(char c) { return static_cast<unsigned char>(c) <= ' '; }

// A data file's bytes as they may go into a message on the terminal, few
// enough that the message keeps to one line.
std::string Printable(const std::string& bytes) {
  constexpr std::size_t shownBytes = 12;
  std::string shown;
  for (char c : bytes.substr(0, shownBytes)) shown.push_back(c >= ' ' && c < 127 ? c : '?');
  return bytes.size() > shownBytes ? shown + "..." : shown;
}

BankFault Unreadable(const std::string& path, int error, const std::string& reason) {
  return {BankFault::Kind::Unreadable, error, path, 0, reason, {}};
}
}  // namespace

BankResult<DosTextFile> ReadDosTextFile(const std::string& path, std::size_t maxBytes) {
  RegularFileRead read = CurrentFiles().ReadFile(path, maxBytes, DosEndOfFile);
  switch (read.outcome) {
    case RegularFileRead::Outcome::Read:
      break;
    case RegularFileRead::Outcome::CannotOpen:
    case RegularFileRead::Outcome::ReadFault:
      return Unreadable(path, IoErrorFromErrno(read.error), read.reason);
    case RegularFileRead::Outcome::NotRegular:
      // What is there but is no file to read is refused as DOS refuses a
      // directory or a device name: access denied.
      return Unreadable(path, IoError::AccessDenied, read.reason);
    case RegularFileRead::Outcome::TooLong:
      return MalformedFile(path, 0, "longer than the " + std::to_string(maxBytes) + " bytes a full bank's file needs");
  }
  return DosTextFile(path, std::move(read.bytes));
}

DosTextFile::DosTextFile(std::string path, std::string bytes) : path_(std::move(path)), bytes_(std::move(bytes)) {}

bool DosTextFile::AtEnd() const { return position_ >= bytes_.size(); }

std::string DosTextFile::ReadLine() {
  // A last line without a line end still counts once: after the number in a file holding just "5",
  // one call returns an empty line and advances line_.
  if (AtEnd() && !lineStarted_) return {};
  // With no carriage return left, find gives npos, the largest value, so the minimum is the end of
  // the bytes.
  const std::size_t end = std::min(bytes_.find('\r', position_), bytes_.size());
  std::string line = bytes_.substr(position_, end - position_);
  position_ = std::min(end + 1, bytes_.size());
  if (position_ < bytes_.size() && bytes_[position_] == '\n') ++position_;
  ++line_;
  lineStarted_ = false;
  return line;
}

void DosTextFile::SkipLine() { ReadLine(); }

BankResult<std::int32_t> DosTextFile::ReadNumber() {
  while (!AtEnd() && IsSpace(bytes_[position_])) {
    const char c = bytes_[position_];
    // A carriage return and line feed pair counts as one line, at the carriage return; a line feed
    // alone counts as its own.
    const bool lineEnd = c == '\r' || (c == '\n' && (position_ == 0 || bytes_[position_ - 1] != '\r'));
    if (lineEnd) ++line_;
    lineStarted_ = c != '\r' && c != '\n';
    ++position_;
  }
  if (AtEnd()) return std::int32_t{0};
  lineStarted_ = true;
  const std::size_t start = position_;
  while (!AtEnd() && !IsSpace(bytes_[position_])) ++position_;
  // The blank after the token stays unread, so a following ReadLine returns the rest of this line.
  const std::string token = bytes_.substr(start, position_ - start);
  std::size_t digits = (token[0] == '+' || token[0] == '-') ? 1 : 0;
  long long value = 0;
  bool valid = digits < token.size();
  for (; valid && digits < token.size(); ++digits) {
    const char c = token[digits];
    valid = c >= '0' && c <= '9';
    value = value * 10 + (c - '0');
    // Checked at each digit, so a long token cannot overflow value. 2147483648 passes here because
    // -2147483648 fits the result; without the minus sign the later test refuses it.
    valid = valid && value <= 2147483648LL;
  }
  if (token[0] == '-') value = -value;
  if (!valid || value > 2147483647LL) {
    return MalformedFile(path_, line_,
                         "\"" + Printable(token) + "\" is not a whole number (I/O error " +
                             std::to_string(IoError::InvalidNumber) + ")",
                         IoError::InvalidNumber);
  }
  return static_cast<std::int32_t>(value);
}
