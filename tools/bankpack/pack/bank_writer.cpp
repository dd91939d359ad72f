#include "bankpack/pack/bank_writer.h"

#include <vector>

#include "bankpack/pack/folder_writer.h"
#include "bankpack/pack/pack_origins.h"

BankWrite WriteBankFiles(const std::string& directory, const std::array<std::string, BankFileCount>& contents) {
  std::vector<FolderFile> files;
  for (int i = 0; i < BankFileCount; ++i) files.push_back({BankFileNames[i], contents[i]});
  BankWrite write;
  // Under the lock, so another packer's renames half done are never taken for a mix.
  write.failure = WriteFolderFiles(directory, files, ExistingFile::Replace,
                                   [&] { write.replacedMix = MixedPacksNote(directory); });
  if (write.failure) write.replacedMix.reset();
  return write;
}
