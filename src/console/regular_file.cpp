#include "console/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "console/descriptor.h"

namespace {

const char* KindOfFile(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

RegularFileRead Failed(RegularFileRead::Outcome outcome) {
  const int error = errno;
  return {outcome, {}, error, std::strerror(error)};
}

}  // namespace

RegularFileRead ReadRegularFile(const std::string& path, std::size_t maxBytes, std::optional<char> stopByte) {
  using Outcome = RegularFileRead::Outcome;
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) return Failed(Outcome::CannotOpen);
  struct stat status {};
  if (fstat(file.Get(), &status) != 0) return Failed(Outcome::CannotOpen);
  if (!S_ISREG(status.st_mode)) {
    return {Outcome::NotRegular, {}, 0, std::string("it is ") + KindOfFile(status.st_mode) + ", not a regular file"};
  }
  RegularFileRead read;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Failed(Outcome::ReadFault);
    if (got == 0) return read;
    const char* const end = stopByte ? std::find(buffer, buffer + got, *stopByte) : buffer + got;
    read.bytes.append(buffer, static_cast<std::size_t>(end - buffer));
    // Checked as it grows, so a file that never ends costs no more than the limit.
    if (read.bytes.size() > maxBytes) return {Outcome::TooLong, {}, 0, {}};
    if (end != buffer + got) return read;
  }
}
