/*
 * Reads a regular file in pieces of up to 65536 bytes and hands each to a callback, which ends the
 * read by returning false. ReadRegularFile is built on that loop: its callback gathers the bytes,
 * cuts them at the stop byte and watches the limit. Failed file calls come back as an outcome with
 * a reason.
 */
#include "console/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "console/descriptor.h"
#include "console/file_errors.h"

namespace {

const char* KindOfFile(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

RegularFileRead Failed(RegularFileRead::Outcome outcome) {
  // Taken first, since building the text may change errno.
  const int error = errno;
  return {outcome, {}, error, FileErrorText(error)};
}

}  // namespace

RegularFileRead ReadRegularFileInPieces(const std::string& path, const std::function<bool(std::string_view)>& take) {
  using Outcome = RegularFileRead::Outcome;
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) return Failed(Outcome::CannotOpen);
  struct stat status {};
  if (fstat(file.Get(), &status) != 0) return Failed(Outcome::CannotOpen);
  if (!S_ISREG(status.st_mode)) {
    return {Outcome::NotRegular, {}, 0, std::string("it is ") + KindOfFile(status.st_mode) + ", not a regular file"};
  }
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Failed(Outcome::ReadFault);
    // A false from the callback still gives the outcome Read, so the caller must remember why it
    // stopped.
    if (got == 0 || !take(std::string_view(buffer, static_cast<std::size_t>(got)))) return {};
  }
}

RegularFileRead ReadRegularFile(const std::string& path, std::size_t maxBytes, std::optional<char> stopByte) {
  std::string bytes;
  bool tooLong = false;
  RegularFileRead read = ReadRegularFileInPieces(path, [&](std::string_view piece) {
    // With a limit of 10, a stop byte after 10 bytes gives Read with those 10; after 11 it gives
    // TooLong.
    const std::size_t stop = stopByte ? piece.find(*stopByte) : std::string_view::npos;
    bytes.append(piece.substr(0, stop));
    // Checked as it grows, so a file that never ends costs no more than the limit.
    tooLong = bytes.size() > maxBytes;
    return !tooLong && stop == std::string_view::npos;
  });
  if (tooLong) return {RegularFileRead::Outcome::TooLong, {}, 0, {}};
  if (read.outcome == RegularFileRead::Outcome::Read) read.bytes = std::move(bytes);
  return read;
}
