// Writing a bank as a file the learning platform imports (GIFT or Moodle
// XML) or a spreadsheet opens (CSV). What is written is read back as the
// packer reads sources, and each text that would not come back exactly
// is warned about.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bank/question_bank.h"
#include "bankpack/pack/packed_texts.h"

enum class ExportFormat { Gift, MoodleXml, Csv };

// "gift", "xml" or "csv", as --export names them.
std::optional<ExportFormat> ExportFormatNamed(std::string_view name);

// The whole file of the bank in the format.
std::string ExportText(ExportFormat format, const BankTexts& bank);

// A folder that holds a packed bank ("decodesq" among its files), which
// --export reads instead of sources.
bool IsPackedBankFolder(const std::string& path);

struct ExportRun {
  int exitCode = 0;                   // as bankpack exits: 0, or 2 when the file cannot be written
  std::vector<std::string> errors;    // nothing was written
  std::vector<std::string> warnings;  // texts that will not read back exactly, by the file's line
  std::array<int, LevelCount + 1> questionCount{};
};

// Writes the file (replacing one of its name, as one change) and warns,
// naming the line written, about each text that does not read back.
ExportRun ExportBank(const BankTexts& bank, ExportFormat format, const std::string& file);
