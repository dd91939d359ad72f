/*
 * Loads a file into memory once, in the constructor, then parses it by moving one position through
 * the bytes. ReadLine and ReadNumber share that position, the line count and the mark of a begun
 * line, so calls to them can be mixed. ReadNumber stops right after its token, so the next
 * ReadLine or SkipLine takes the rest of that line.
 */
#include "console/data_file.h"

#include <algorithm>
#include <cerrno>

#include "console/console.h"
#include "console/regular_file.h"

namespace {
constexpr char EndOfFile = 26;

// Without the cast, bytes from 128 up would be negative where char is signed and would pass as
// blanks.
bool IsSpace(char c) { return static_cast<unsigned char>(c) <= ' '; }

// A data file's bytes as they may go into a message on the terminal, few
// enough that the message keeps to one line.
std::string Printable(const std::string& bytes) {
  constexpr std::size_t shownBytes = 12;
  std::string shown;
  for (char c : bytes.substr(0, shownBytes)) shown.push_back(c >= ' ' && c < 127 ? c : '?');
  return bytes.size() > shownBytes ? shown + "..." : shown;
}

[[noreturn]] void FailRead(const std::string& path, int error, const std::string& detail) {
  EndProgramWithError(error, "drillrun: cannot read \"" + path + "\": " + detail + " (I/O error " +
                                 std::to_string(error) + ")");
}
}  // namespace

std::string LineMessage(const std::string& path, int line, const std::string& reason) {
  return path + ":" + std::to_string(line) + ": " + reason;
}

int IoErrorFromErrno(int error) {
  switch (error) {
    case ENOENT:
      return IoError::FileNotFound;
    case ENOTDIR:
      return IoError::PathNotFound;
    case EMFILE:
    case ENFILE:
      return IoError::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
      return IoError::AccessDenied;
    default:
      return IoError::ReadFault;
  }
}

DataFile::DataFile(std::string path, std::size_t maxBytes) : path_(std::move(path)) {
  RegularFileRead read = ReadRegularFile(path_, maxBytes, EndOfFile);
  switch (read.outcome) {
    case RegularFileRead::Outcome::Read:
      bytes_ = std::move(read.bytes);
      return;
    case RegularFileRead::Outcome::CannotOpen:
    case RegularFileRead::Outcome::ReadFault:
      // FailRead does not return, so no case runs on into the next.
      FailRead(path_, IoErrorFromErrno(read.error), read.reason);
    case RegularFileRead::Outcome::NotRegular:
      // What is there but is no file to read is refused as DOS refuses a
      // directory or a device name: access denied.
      FailRead(path_, IoError::AccessDenied, read.reason);
    case RegularFileRead::Outcome::TooLong:
      EndProgramWithError(MalformedDataFile, "drillrun: " + path_ + ": longer than the " + std::to_string(maxBytes) +
                                                 " bytes a full bank's file needs");
  }
}

bool DataFile::AtEnd() const { return position_ >= bytes_.size(); }

std::string DataFile::ReadLine() {
  // After a final "5" with no line end, the position is at the end but its line is still open: one
  // more call closes and counts it.
  if (AtEnd() && !lineStarted_) return {};
  // With no carriage return left, find gives npos, which the minimum turns into the end of the
  // bytes.
  const std::size_t end = std::min(bytes_.find('\r', position_), bytes_.size());
  std::string line = bytes_.substr(position_, end - position_);
  position_ = std::min(end + 1, bytes_.size());
  if (position_ < bytes_.size() && bytes_[position_] == '\n') ++position_;
  ++line_;
  lineStarted_ = false;
  return line;
}

void DataFile::SkipLine() { ReadLine(); }

std::int32_t DataFile::ReadNumber() {
  while (!AtEnd() && IsSpace(bytes_[position_])) {
    const char c = bytes_[position_];
    const bool lineEnd = c == '\r' || (c == '\n' && (position_ == 0 || bytes_[position_ - 1] != '\r'));
    if (lineEnd) ++line_;
    lineStarted_ = c != '\r' && c != '\n';
    ++position_;
  }
  if (AtEnd()) return 0;
  lineStarted_ = true;
  const std::size_t start = position_;
  while (!AtEnd() && !IsSpace(bytes_[position_])) ++position_;
  const std::string token = bytes_.substr(start, position_ - start);
  std::size_t digits = (token[0] == '+' || token[0] == '-') ? 1 : 0;
  long long value = 0;
  // A sign with no digits after it is refused.
  bool valid = digits < token.size();
  for (; valid && digits < token.size(); ++digits) {
    const char c = token[digits];
    valid = c >= '0' && c <= '9';
    value = value * 10 + (c - '0');
    // Checking at each digit keeps value far from overflow. The limit is one above the largest
    // result so that "-2147483648" passes; the same digits without the minus are refused below.
    valid = valid && value <= 2147483648LL;
  }
  if (token[0] == '-') value = -value;
  if (!valid || value > 2147483647LL) {
    const std::string reason = "\"" + Printable(token) + "\" is not a whole number (I/O error 106)";
    EndProgramWithError(IoError::InvalidNumber, "drillrun: " + LineMessage(path_, line_, reason));
  }
  return static_cast<std::int32_t>(value);
}
