#include "console/real_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

std::optional<bool> PathExists(const std::string& path) {
  std::error_code error;
  const bool exists = std::filesystem::exists(path, error);
  if (error) return std::nullopt;
  return exists;
}

namespace {

// Non-blocking, so that a FIFO without a reader fails at once (ENXIO)
// instead of holding the drill. The same error for a socket or a missing
// device is told apart, so that ENXIO means the FIFO alone.
int OpenForAppending(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (fd < 0 && errno == ENXIO) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISFIFO(status.st_mode)) errno = ENODEV;
  }
  return fd;
}

// One write of all the bytes; 0, or the errno (ENOSPC for a short write:
// the disk had room for part of it).
int WriteOnce(int fd, std::string_view bytes) {
  ssize_t written;
  do {
    written = write(fd, bytes.data(), bytes.size());
  } while (written < 0 && errno == EINTR);
  if (written < 0) return errno;
  return static_cast<std::size_t>(written) == bytes.size() ? 0 : ENOSPC;
}

// The first line of a regular file, read through a descriptor of its own.
std::string FirstLineOf(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {};
  char buffer[512];
  const ssize_t got = read(fd, buffer, sizeof buffer);
  close(fd);
  const std::string start(buffer, got > 0 ? static_cast<std::size_t>(got) : 0);
  return start.substr(0, start.find_first_of("\r\n"));
}

}  // namespace

int AppendToFile(const std::string& path, std::string_view bytes) {
  const int fd = OpenForAppending(path);
  if (fd < 0) return errno;
  const int writeError = WriteOnce(fd, bytes);
  const int closeError = close(fd) != 0 ? errno : 0;
  return writeError != 0 ? writeError : closeError;
}

AppendFileStart StartAppendFile(const std::string& path, std::string_view header) {
  AppendFileStart start;
  const int fd = OpenForAppending(path);
  if (fd < 0) {
    start.error = errno;
    return start;
  }
  struct stat status {};
  start.regular = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  if (start.regular) {
    // Under the lock, so two programs starting on a new file write one header between them.
    flock(fd, LOCK_EX);
    if (fstat(fd, &status) == 0 && status.st_size == 0) start.error = WriteOnce(fd, header);
    flock(fd, LOCK_UN);
  }
  if (close(fd) != 0 && start.error == 0) start.error = errno;
  if (start.regular && start.error == 0) start.firstLine = FirstLineOf(path);
  return start;
}
