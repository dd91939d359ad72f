#include "bank/bank_files.h"

#include <optional>

#include "bank/bank_directory.h"
#include "console/platform.h"

BankResult<DosTextFile> OpenBankFile(const std::string& name, std::size_t maxBytes) {
  const std::string path = BankFilePath(name);
  // An error other than "not there" (a directory we may not read) is left
  // to the reader, which reports it with its own I/O error number.
  const std::optional<bool> present = CurrentFiles().Exists(path);
  if (present && !*present) {
    return BankFault{BankFault::Kind::Missing, IoError::FileNotFound, name, 0, {}, TheBankDirectory().lookedIn};
  }
  return ReadDosTextFile(path, maxBytes);
}
