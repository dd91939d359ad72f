#include "terminal/terminal_writer.h"

#include <unistd.h>

#include <cerrno>

void WriteToTerminal(const char* bytes, std::size_t length) {
  std::size_t written = 0;
  while (written < length) {
    const ssize_t n = write(STDOUT_FILENO, bytes + written, length - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the terminal has gone: the next read will say so
    written += static_cast<std::size_t>(n);
  }
}

void WriteToTerminal(const std::string& bytes) { WriteToTerminal(bytes.data(), bytes.size()); }
