/*
 * Turns a change journal into NUL-ended fields and back, refusing on the way in whatever does not
 * have exactly that shape.
 */
#include "bankpack/pack/folder_journal.h"

#include <array>

namespace {

// Indexed by ExistingFile's values, so the order must follow the enum: Replace is 0, Refuse is 1.
constexpr std::array<const char*, 2> KindWords = {"replace", "refuse"};

// Recovery renames and removes only names inside the folder itself.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

std::string JournalBytes(const ChangeJournal& journal) {
  // A NUL in a plain string literal would end it early, so the byte is added as a string of length
  // one.
  std::string bytes = KindWords[static_cast<int>(journal.kind)] + std::string(1, '\0');
  for (const JournalEntry& entry : journal.entries) {
    for (const std::string* field : {&entry.name, &entry.temporary, &entry.kept}) bytes += *field + '\0';
  }
  return bytes;
}

std::optional<ChangeJournal> ParseJournal(const std::string& bytes) {
  std::vector<std::string> fields;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = bytes.find('\0', start);
    // Bytes cut off before their last NUL are refused whole.
    if (end == std::string::npos) return std::nullopt;
    fields.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  // One field for the kind and three per entry: two entries make 7 fields, and 7 % 3 is 1.
  if (fields.empty() || fields.size() % 3 != 1) return std::nullopt;
  ChangeJournal journal;
  if (fields[0] == KindWords[1]) {
    journal.kind = ExistingFile::Refuse;
  } else if (fields[0] != KindWords[0]) {
    return std::nullopt;
  }
  for (std::size_t k = 1; k < fields.size(); k += 3) {
    JournalEntry entry{fields[k], fields[k + 1], fields[k + 2]};
    if (!IsPlainName(entry.name) || !IsPlainName(entry.temporary)) return std::nullopt;
    if (!entry.kept.empty() && !IsPlainName(entry.kept)) return std::nullopt;
    journal.entries.push_back(std::move(entry));
  }
  return journal;
}
