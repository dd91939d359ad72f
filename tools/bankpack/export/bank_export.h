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
#include "bankpack/model/run_result.h"
#include "bankpack/pack/packed_texts.h"

enum class ExportFormat { Gift, MoodleXml, Csv };

// "gift", "xml" or "csv", as --export names them.
std::optional<ExportFormat> ExportFormatNamed(std::string_view name);

// The whole file of the bank in the format.
std::string ExportText(ExportFormat format, const BankTexts& bank);

// A folder that holds a packed bank ("decodesq" among its files), which
// --export reads instead of sources.
bool IsPackedBankFolder(const std::string& path);

// Writes the file (replacing one of its name, as one change) and warns,
// naming the line written, about each text that does not read back; a
// file that cannot be written is the one message.
RunResult ExportBank(const BankTexts& bank, ExportFormat format, const std::string& file);
