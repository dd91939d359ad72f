/*
 * Groups a folder's bank files by the pack marks they carry and words a note when more than one
 * group results. The decode table is known by the digest of its bytes, which is matched against
 * the table digest that question files record in their end groups; the first match lends it its
 * full marks. A question file whose marks cannot be read is left out, so it never causes a note.
 */
#include "bankpack/pack/pack_origins.h"

#include <algorithm>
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

// What the file's end group says of its pack; none when the file cannot be
// read to its end group or records not even its decode table.
std::optional<PackMarks> PackOf(const std::string& path) {
  BankResult<DosTextFile> file = ReadDosTextFile(path, MaxQuestionFileBytes);
  if (!file) return std::nullopt;
  // The bound is inclusive so that the end group is still reached after a full
  // MaxQuestionsPerLevel questions.
  for (std::size_t read = 0; read <= MaxQuestionsPerLevel; ++read) {
    BankResult<QuestionGroup> group = ReadQuestionGroup(*file, read);
    if (!group) return std::nullopt;
    if (!IsEndGroup(*group)) continue;
    const PackMarks marks = RecordedPackMarks(*group);
    if (!marks.table) return std::nullopt;
    return marks;
  }
  return std::nullopt;
}

struct Pack {
  PackMarks marks;
  std::vector<std::string> files;
};

}  // namespace

std::optional<std::string> MixedPacksNote(const std::string& directory) {
  const std::filesystem::path folder(directory);
  BankResult<DosTextFile> table = ReadDosTextFile((folder / DecodeTableFileName).string(), MaxDecodeTableFileBytes);
  if (!table) return std::nullopt;
  std::vector<std::pair<std::string, PackMarks>> recorded;
  for (std::size_t level = 1; level < BankFileNames.size(); ++level) {
    if (auto marks = PackOf((folder / BankFileNames[level]).string())) recorded.emplace_back(BankFileNames[level], *marks);
  }
  // Two packs may share a decode table: it goes with the first question file packed with it.
  PackMarks tableMarks{DigestBytes(table->Bytes()), std::nullopt};
  const auto withTable = std::ranges::find(recorded, tableMarks.table, [](const auto& file) { return file.second.table; });
  // Taking the whole marks matters because packs are compared by all of them: a later file with
  // the same table but a differing second mark starts another pack.
  if (withTable != recorded.end()) tableMarks = withTable->second;
  std::vector<Pack> packs = {{tableMarks, {DecodeTableFileName}}};
  for (const auto& [name, marks] : recorded) {
    auto pack = std::ranges::find(packs, marks, &Pack::marks);
    if (pack == packs.end()) pack = packs.insert(packs.end(), Pack{marks, {}});
    pack->files.push_back(name);
  }
  // The table's own pack is always there, so one pack means no readable file disagrees with it.
  if (packs.size() == 1) return std::nullopt;
  std::string note = directory + " holds the files of " + std::to_string(packs.size()) + " packs: ";
  for (std::size_t k = 0; k < packs.size(); ++k) {
    note += (k > 0 ? "; " : "") + WordList(packs[k].files) + (k == 0 ? " of one" : " of another");
  }
  return note;
}
