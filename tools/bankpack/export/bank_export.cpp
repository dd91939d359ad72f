/*
 * Writes a bank as text in the chosen format, then reads that same text back and compares it with
 * the bank field by field. ExportBank builds the text, replaces the file and only then calls
 * InexactTexts, whose findings become warnings and leave the status alone. The Names table ties
 * each format to its option, wording and file ending, so choosing a format and reading it back
 * rest on the same entry.
 */
#include "bankpack/export/bank_export.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <system_error>

#include "bank/bank_fault.h"
#include "bank/bank_format.h"
#include "bankpack/export/csv_export.h"
#include "bankpack/export/gift_export.h"
#include "bankpack/export/moodle_xml_export.h"
#include "bankpack/imports/source_reading.h"
#include "bankpack/model/diagnostic.h"
#include "bankpack/pack/bank_packer.h"
#include "bankpack/pack/folder_writer.h"

namespace {

namespace fs = std::filesystem;

// How the option, the messages and a file's ending name each format.
struct FormatNames {
  ExportFormat format;
  std::string_view option;
  const char* words;
  const char* ending;  // the one the reader goes by, so that it reads the text as the format
};
constexpr std::array<FormatNames, 3> Names = {{
    {ExportFormat::Gift, "gift", "GIFT", ".gift"},
    {ExportFormat::MoodleXml, "xml", "Moodle XML", ".xml"},
    {ExportFormat::Csv, "csv", "CSV", ".csv"},
}};

// The search result is used without a test, so every ExportFormat needs its entry in Names.
const FormatNames& NamesOf(ExportFormat format) {
  return *std::find_if(Names.begin(), Names.end(), [&](const FormatNames& names) { return names.format == format; });
}

// Each field whose text reads back otherwise than the bank holds it, with
// the reader's own fault on its line where there is one.
std::vector<std::string> InexactTexts(const BankTexts& bank, ExportFormat format, const std::string& file,
                                      const std::string& text) {
  Diagnostics diagnostics(Diagnostics::KeepAll);
  const FormatNames& names = NamesOf(format);
  // The made-up name serves to carry the format's ending, since the file being exported may be
  // called anything.
  const FileQuestions read = ReadSourceQuestions({"written" + std::string(names.ending), text}, 0, {}, diagnostics);
  std::map<int, const std::string*> faults;
  // Where a line has several faults, emplace keeps the first. The pointers stay valid because no
  // fault is added to diagnostics after this.
  for (const Diagnostic& fault : diagnostics.faults) faults.emplace(fault.line, &fault.message);
  std::vector<std::string> warnings;
  for (int level = 0; level < LevelCount; ++level) {
    if (bank[level].empty()) {
      warnings.push_back(file + ": warning: level " + std::to_string(level + 1) +
                         " holds no questions; packing needs at least one");
    }
    const std::vector<SourceQuestion>& back = read.levels[level];
    for (std::size_t n = 0; n < bank[level].size(); ++n) {
      const std::string where = "level " + std::to_string(level + 1) + " question " + std::to_string(n + 1);
      // Questions are paired by their position in the level. With 5 written and 4 read back,
      // question 5 is reported as a whole and its fields are not compared.
      if (n >= back.size()) {
        warnings.push_back(file + ": warning: " + where + " does not read back from " + names.words);
        continue;
      }
      for (int field = 0; field < FieldCount; ++field) {
        const SourceText& readText = back[n].fields[field];
        // A text the reader marked faulty is reported even when it equals the bank's.
        if (readText.text == bank[level][n][field] && !readText.faulty) continue;
        // The reason is sought on the field's own line first, then on the line of its question;
        // without a fault on either, the general wording is used.
        auto fault = faults.find(readText.line);
        if (fault == faults.end()) fault = faults.find(back[n].line);
        const std::string why = fault != faults.end() ? *fault->second : "it reads back otherwise";
        // A field whose line is 0 has none of its own, so the question's line is named.
        warnings.push_back(LineMessage(file, readText.line != 0 ? readText.line : back[n].line,
                                       "warning: " + where + ": the " + FieldName(field) + " cannot be written exactly in " +
                                           names.words + " (" + why + ")"));
      }
    }
  }
  return warnings;
}

}  // namespace

std::optional<ExportFormat> ExportFormatNamed(std::string_view name) {
  for (const FormatNames& names : Names) {
    if (names.option == name) return names.format;
  }
  return std::nullopt;
}

std::string ExportText(ExportFormat format, const BankTexts& bank) {
  switch (format) {
    case ExportFormat::Gift:
      return GiftText(bank);
    case ExportFormat::MoodleXml:
      return MoodleXmlText(bank);
    case ExportFormat::Csv:
      // CSV leaves the switch, so the function ends in a return whatever the value.
      break;
  }
  return CsvText(bank);
}

bool IsPackedBankFolder(const std::string& path) {
  std::error_code error;
  // With the error code, a path that cannot be examined counts as no packed bank instead of
  // throwing.
  return fs::is_directory(path, error) && fs::exists(fs::path(path) / DecodeTableFileName, error);
}

RunResult ExportBank(const BankTexts& bank, ExportFormat format, const std::string& file) {
  RunResult result;
  const fs::path path(file);
  std::error_code error;
  // A path that ends in a slash has no file name, so out/ is refused even when no such folder
  // exists.
  if (!path.has_filename() || fs::is_directory(path, error)) {
    result.Fail(RunStatus::CannotReadOrWrite, "bankpack: " + file + " is a folder; --out names the file to write");
    return result;
  }
  const std::string text = ExportText(format, bank);
  // A returned text is the reason the file could not be written; the reading back is then left
  // out, as there is no file to warn about.
  if (const std::optional<std::string> failure = ReplaceFileAlone(file, text)) {
    result.Fail(RunStatus::CannotReadOrWrite, "bankpack: " + *failure);
    return result;
  }
  result.messages = InexactTexts(bank, format, file, text);
  std::array<int, LevelCount + 1> questionCount{};
  // The counts are indexed by level number and the bank from 0, so bank[0] fills questionCount[1]
  // and entry 0 stays 0.
  for (int level = 1; level <= LevelCount; ++level) questionCount[level] = static_cast<int>(bank[level - 1].size());
  result.summary = "exported " + QuestionCountsText(questionCount) + " into " + file;
  return result;
}
