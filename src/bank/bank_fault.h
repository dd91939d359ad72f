// A fault in one of the bank's files, as the readers return it: the file,
// the line, what is wrong and its I/O error number. The drill's start-up
// and the packer each turn it into their own message and exit code.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

// The DOS I/O error numbers of the faults that have one.
namespace IoError {
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int TooManyOpenFiles = 4;
constexpr int AccessDenied = 5;
constexpr int ReadFault = 100;
constexpr int InvalidNumber = 106;
}  // namespace IoError

struct BankFault {
  enum class Kind {
    Unreadable,  // the file could not be opened or read
    Missing,     // the file is in none of the places looked in
    Malformed,   // the file was read but breaks its format
    Unfinished,  // a pack into the folder did not finish: `file` is its journal
  };
  Kind kind;
  int ioError;       // the IoError number; 0 for a file that breaks its format without one
  std::string file;  // its path, or its name alone when Missing
  int line = 0;      // the line at fault; 0 for the file as a whole
  std::string reason;
  std::vector<std::string> lookedIn;  // Missing: the places searched ("" is the current directory)
};

// A fault found on a line of a file, or in the file as a whole when line is 0.
BankFault MalformedFile(const std::string& file, int line, std::string reason, int ioError = 0);

// The fault as one text without a program's name: "file:line: reason",
// "cannot read "file": reason (I/O error n)", "cannot find "file" in place (I/O error 2)".
std::string FaultText(const BankFault& fault);

// "path:line: reason", the one form of every message about a line of a file.
std::string LineMessage(const std::string& path, int line, const std::string& reason);

// The I/O error number for an errno value.
int IoErrorFromErrno(int error);

// What a reader of a bank file gives: the value read, or the fault that stopped it.
template <typename T>
class [[nodiscard]] BankResult {
 public:
  BankResult(T value) : outcome_(std::move(value)) {}
  BankResult(BankFault fault) : outcome_(std::move(fault)) {}

  explicit operator bool() const { return std::holds_alternative<T>(outcome_); }
  T& operator*() { return std::get<T>(outcome_); }
  T* operator->() { return &std::get<T>(outcome_); }
  const BankFault& Fault() const { return std::get<BankFault>(outcome_); }

 private:
  std::variant<T, BankFault> outcome_;
};
