#include "console/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "console/console.h"

namespace {
constexpr char EndOfFile = 26;

bool IsSpace(char c) { return static_cast<unsigned char>(c) <= ' '; }

// A data file's bytes as they may go into a message on the terminal.
std::string Printable(const std::string& bytes) {
  std::string shown;
  for (char c : bytes.substr(0, 20)) shown.push_back(c >= ' ' && c < 127 ? c : '?');
  return bytes.size() > 20 ? shown + "..." : shown;
}

[[noreturn]] void FailRead(const std::string& path, int error, const std::string& detail) {
  EndProgramWithError(error, "drillrun: cannot read \"" + path + "\": " + detail + " (I/O error " +
                                 std::to_string(error) + ")");
}

[[noreturn]] void FailWithErrno(const std::string& path) {
  const int error = errno;
  FailRead(path, IoErrorFromErrno(error), std::strerror(error));
}

const char* KindOfFile(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

// Closed on every way out, the end of the run included.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};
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
  // Opened without blocking, a FIFO with no writer opens at once and is
  // refused below instead of holding the run on a blank screen.
  const Descriptor file(open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) FailWithErrno(path_);
  struct stat status {};
  if (fstat(file.Get(), &status) != 0) FailWithErrno(path_);
  // What is there but cannot be read as a data file is refused as DOS
  // refuses a directory or a device name: access denied.
  if (!S_ISREG(status.st_mode)) {
    FailRead(path_, IoError::AccessDenied, std::string("it is ") + KindOfFile(status.st_mode) + ", not a regular file");
  }
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(file.Get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) FailWithErrno(path_);
    if (got == 0) return;
    const char* const end = std::find(buffer, buffer + got, EndOfFile);
    bytes_.append(buffer, static_cast<std::size_t>(end - buffer));
    // Checked as it grows, so a file that never ends costs no more than the limit.
    if (bytes_.size() > maxBytes) {
      EndProgramWithError(MalformedDataFile, "drillrun: " + path_ + ": longer than the " + std::to_string(maxBytes) +
                                                 " bytes a full bank's file needs");
    }
    if (end != buffer + got) return;
  }
}

bool DataFile::AtEnd() const { return position_ >= bytes_.size(); }

std::string DataFile::ReadLine() {
  const std::size_t end = bytes_.find('\r', position_);
  std::string line;
  if (end == std::string::npos) {
    line = bytes_.substr(position_);
    position_ = bytes_.size();
    return line;
  }
  line = bytes_.substr(position_, end - position_);
  position_ = end + 1;
  if (position_ < bytes_.size() && bytes_[position_] == '\n') ++position_;
  ++line_;
  return line;
}

void DataFile::SkipLine() { ReadLine(); }

std::int32_t DataFile::ReadNumber() {
  while (!AtEnd() && IsSpace(bytes_[position_])) {
    const bool lineEnd = bytes_[position_] == '\r' ||
                         (bytes_[position_] == '\n' && (position_ == 0 || bytes_[position_ - 1] != '\r'));
    if (lineEnd) ++line_;
    ++position_;
  }
  if (AtEnd()) return 0;
  const std::size_t start = position_;
  while (!AtEnd() && !IsSpace(bytes_[position_])) ++position_;
  const std::string token = bytes_.substr(start, position_ - start);
  std::size_t digits = (token[0] == '+' || token[0] == '-') ? 1 : 0;
  long long value = 0;
  bool valid = digits < token.size();
  for (; valid && digits < token.size(); ++digits) {
    const char c = token[digits];
    valid = c >= '0' && c <= '9';
    value = value * 10 + (c - '0');
    valid = valid && value <= 2147483648LL;
  }
  if (token[0] == '-') value = -value;
  if (!valid || value > 2147483647LL) {
    EndProgramWithError(IoError::InvalidNumber,
                        "drillrun: " + LineMessage(path_, line_,
                                                   "\"" + Printable(token) + "\" is not a whole number (I/O error 106)"));
  }
  return static_cast<std::int32_t>(value);
}
