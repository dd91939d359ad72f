#include "bank/bank_fault.h"

#include <cerrno>

namespace {

std::string PlaceName(const std::string& directory) {
  return directory.empty() ? "the current directory" : directory;
}

std::string IoErrorNote(int error) { return " (I/O error " + std::to_string(error) + ")"; }

// Where a missing file was looked for: the one directory the bank was
// found in, or, when it was found nowhere, every place on a line of its
// own, so that no line runs past the screen's width for the list's sake.
std::string MissingText(const BankFault& fault) {
  const std::string missing = "cannot find \"" + fault.file + "\"";
  if (fault.lookedIn.size() == 1) {
    return missing + " in " + PlaceName(fault.lookedIn.front()) + IoErrorNote(fault.ioError);
  }
  std::string text = missing + IoErrorNote(fault.ioError) + " in any of:";
  for (const std::string& place : fault.lookedIn) text += "\n  " + PlaceName(place);
  return text;
}

}  // namespace

BankFault MalformedFile(const std::string& file, int line, std::string reason, int ioError) {
  return {BankFault::Kind::Malformed, ioError, file, line, std::move(reason), {}};
}

std::string FaultText(const BankFault& fault) {
  switch (fault.kind) {
    case BankFault::Kind::Unreadable:
      return "cannot read \"" + fault.file + "\": " + fault.reason + IoErrorNote(fault.ioError);
    case BankFault::Kind::Missing:
      return MissingText(fault);
    case BankFault::Kind::Unfinished:
      return "a pack into " + PlaceName(fault.lookedIn.front()) + " did not finish (" + fault.file +
             " is there);\n"
             "pack the bank again, or run any bankpack command that reads the folder, to\n"
             "finish it";
    case BankFault::Kind::Malformed:
      break;
  }
  return fault.line > 0 ? LineMessage(fault.file, fault.line, fault.reason) : fault.file + ": " + fault.reason;
}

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
