// The file system as the real platform sees it, besides reading
// (regular_file.h): whether a path names anything, and appending to a file
// that other programs may append to at the same time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whether anything is at the path, following links; no answer when the
// file system cannot tell (a directory that may not be searched).
std::optional<bool> PathExists(const std::string& path);

// Appends the bytes with one write to the file opened for appending
// (made with mode 0666 less the umask when it is not there): the kernel
// puts each write at the end whole, so appenders never overwrite or split
// each other's lines. 0, or the errno of the failure: a short write, which
// a full disk gives, is ENOSPC, and ENXIO is a FIFO that no program reads
// (a socket or a device that is not there is ENODEV).
int AppendToFile(const std::string& path, std::string_view bytes);

// A file about to be appended to for a whole run: whether it can be, and
// how it starts.
struct AppendFileStart {
  int error = 0;           // errno of what failed; 0 when it can be appended to
  bool regular = false;    // a regular file, not a device or a FIFO
  std::string firstLine;   // a regular file's first line (without its line end), as it stands now
};

// Opens the file for appending, making it when it is not there. A regular
// file that is empty gets `header` written first, under an exclusive lock,
// so programs starting at once write it once; then its first line is read.
AppendFileStart StartAppendFile(const std::string& path, std::string_view header);
