#include "bankpack/pack/pack_origins.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include "bank/bank_format.h"
#include "bank/decode_table.h"
#include "bank/dos_text_file.h"
#include "bank/line_digest.h"
#include "bank/question_files.h"
#include "bankpack/model/diagnostic.h"

namespace {

// The decode table the file's end group names; none when the file cannot
// be read to its end group or names none.
std::optional<std::uint64_t> PackOf(const std::string& path) {
  BankResult<DosTextFile> file = ReadDosTextFile(path, MaxQuestionFileBytes);
  if (!file) return std::nullopt;
  for (std::size_t read = 0; read <= MaxQuestionsPerLevel; ++read) {
    BankResult<QuestionGroup> group = ReadQuestionGroup(*file, read);
    if (!group) return std::nullopt;
    if (IsEndGroup(*group)) return RecordedTableDigest(*group);
  }
  return std::nullopt;
}

struct Pack {
  std::uint64_t tableDigest;
  std::vector<std::string> files;
};

}  // namespace

std::optional<std::string> MixedPacksNote(const std::string& directory) {
  const std::filesystem::path folder(directory);
  BankResult<DosTextFile> table = ReadDosTextFile((folder / DecodeTableFileName).string(), MaxDecodeTableFileBytes);
  if (!table) return std::nullopt;
  std::vector<Pack> packs = {{DigestBytes(table->Bytes()), {DecodeTableFileName}}};
  for (std::size_t level = 1; level < BankFileNames.size(); ++level) {
    const std::optional<std::uint64_t> pack = PackOf((folder / BankFileNames[level]).string());
    if (!pack) continue;
    std::size_t k = 0;
    while (k < packs.size() && packs[k].tableDigest != *pack) ++k;
    if (k == packs.size()) packs.push_back({*pack, {}});
    packs[k].files.emplace_back(BankFileNames[level]);
  }
  if (packs.size() == 1) return std::nullopt;
  std::string note = directory + " holds the files of " + std::to_string(packs.size()) + " packs: ";
  for (std::size_t k = 0; k < packs.size(); ++k) {
    note += (k > 0 ? "; " : "") + WordList(packs[k].files) + (k == 0 ? " of one" : " of another");
  }
  return note;
}
