// Read-only text files with the DOS reader's rules: a line ends at a
// carriage return (a line feed right after it belongs to the line end),
// byte 26 ends the file, a number is read after skipping blanks and line
// ends, and past the end every line is empty and every number 0. Only a
// regular file of a bounded length is read, so a FIFO, a device or an
// endless file ends the run instead of stalling it or filling memory.
#pragma once

#include <cstdint>
#include <string>

// I/O error numbers used as exit codes.
namespace IoError {
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int TooManyOpenFiles = 4;
constexpr int AccessDenied = 5;
constexpr int ReadFault = 100;
constexpr int InvalidNumber = 106;
}  // namespace IoError

// Exit code for a data file that can be read but breaks its format.
constexpr int MalformedDataFile = 65;

class DataFile {
 public:
  // Reads the file up to its first byte 26. A file that cannot be opened
  // or read ends the run with its I/O error number, one that is not a
  // regular file with AccessDenied, and one longer than maxBytes with
  // MalformedDataFile; each message names the path.
  DataFile(std::string path, std::size_t maxBytes);

  const std::string& Path() const { return path_; }
  bool AtEnd() const;
  // The line up to its carriage return (without it).
  std::string ReadLine();
  // A whole number; something else ends the run with error 106.
  std::int32_t ReadNumber();
  void SkipLine();
  // The 1-based line the next read starts on, for error messages.
  int LineNumber() const { return line_; }

 private:
  std::string path_;
  std::string bytes_;  // up to the first byte 26
  std::size_t position_ = 0;
  int line_ = 1;
  // Bytes of line_ have been read: the end of the file, without a line
  // end of its own, still ends that line.
  bool lineStarted_ = false;
};

// "path:line: reason", the one form of every message about a line of a file.
std::string LineMessage(const std::string& path, int line, const std::string& reason);

// The I/O error number for an errno value.
int IoErrorFromErrno(int error);
