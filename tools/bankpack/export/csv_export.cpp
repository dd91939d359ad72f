#include "bankpack/export/csv_export.h"

#include <string_view>

#include "bankpack/model/readable_text.h"
#include "bankpack/sources/level_names.h"

namespace {

// In quotes, its quotes doubled, when it holds what would end or split it
// (a semicolon too, for spreadsheets that part cells by it).
std::string Cell(const std::string& text) {
  if (text.find_first_of(",;\"\n") == std::string::npos) return text;
  std::string cell = "\"";
  for (const char c : text) cell += c == '"' ? std::string("\"\"") : std::string(1, c);
  return cell + "\"";
}

}  // namespace

std::string CsvText(const BankTexts& bank) {
  std::string csv = "\xEF\xBB\xBFlevel,question,answer,wrong,wrong,hint\r\n";
  for (int level = 1; level <= LevelCount; ++level) {
    for (const QuestionTexts& texts : bank[level - 1]) {
      csv += std::string(LevelShortName(level)) + "," + Cell(LaidOutTextAsUtf8(texts[QuestionText])) + "," +
             Cell(BankTextAsUtf8(texts[CorrectAnswer])) + "," + Cell(BankTextAsUtf8(texts[FirstWrongAnswer])) + "," +
             Cell(BankTextAsUtf8(texts[SecondWrongAnswer])) + "," + Cell(LaidOutTextAsUtf8(texts[Hint])) + "\r\n";
    }
  }
  return csv;
}
