#include "bank/bank_files.h"

#include <optional>

#include "bank/bank_directory.h"
#include "bank/bank_format.h"
#include "console/platform.h"

BankResult<DosTextFile> OpenBankFile(const std::string& name, std::size_t maxBytes) {
  // Looked for before each file, so a pack that starts while the drill reads is never read half done.
  for (const char* journal : {ChangeJournalName, UndoJournalName}) {
    if (CurrentFiles().Exists(BankFilePath(journal)).value_or(false)) {
      return BankFault{BankFault::Kind::Unfinished, 0, BankFilePath(journal), 0, {}, {TheBankDirectory().path}};
    }
  }
  const std::string path = BankFilePath(name);
  // An error other than "not there" (a directory we may not read) is left
  // to the reader, which reports it with its own I/O error number.
  const std::optional<bool> present = CurrentFiles().Exists(path);
  if (present && !*present) {
    return BankFault{BankFault::Kind::Missing, IoError::FileNotFound, name, 0, {}, TheBankDirectory().lookedIn};
  }
  return ReadDosTextFile(path, maxBytes);
}
