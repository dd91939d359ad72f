// Read-only text files with the DOS reader's rules: a line ends at a
// carriage return (a line feed right after it belongs to the line end),
// byte 26 ends the file, a number is read after skipping blanks and line
// ends, and past the end every line is empty and every number 0. Only a
// regular file of a bounded length is read, so a FIFO, a device or an
// endless file is refused instead of stalling the reader or filling memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "bank/bank_fault.h"

// The byte that ends a DOS text file, wherever it stands.
constexpr char DosEndOfFile = 26;

class DosTextFile {
 public:
  // The file's bytes, up to its first byte 26.
  DosTextFile(std::string path, std::string bytes);

  const std::string& Path() const { return path_; }
  // Every byte of the file as read, up to its first byte 26.
  const std::string& Bytes() const { return bytes_; }
  bool AtEnd() const;
  // The line up to its carriage return (without it).
  std::string ReadLine();
  // A whole number; something else is a fault with error 106.
  BankResult<std::int32_t> ReadNumber();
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

// The file at `path`, read up to DosEndOfFile through the platform's files
// (CurrentFiles): a file that could not be opened or read is a fault with
// its I/O error number, one that is not a regular file one with
// AccessDenied, and one longer than maxBytes a Malformed one; each names
// the path.
BankResult<DosTextFile> ReadDosTextFile(const std::string& path, std::size_t maxBytes);
