/*
 * Builds the whole CSV text in memory: a header, then one row for each question, level by level,
 * with its values in the header's order.
 */
#include "bankpack/export/csv_export.h"

#include "bank/csv.h"
#include "bankpack/model/readable_text.h"
#include "bankpack/sources/level_names.h"

std::string CsvText(const BankTexts& bank) {
  // A semicolon is quoted as well, for spreadsheets that part cells by it.
  constexpr CsvQuoting ForSpreadsheets = CsvQuoting::AlsoSemicolons;
  // The three leading bytes are the UTF-8 byte order mark, which tells spreadsheets the encoding
  // and works only at the very start.
  std::string csv = "\xEF\xBB\xBF" + CsvLine({"level", "question", "answer", "wrong", "wrong", "hint"}, ForSpreadsheets);
  for (int level = 1; level <= LevelCount; ++level) {
    for (const QuestionTexts& texts : bank[level - 1]) {
      csv += CsvLine({LevelShortName(level), LaidOutTextAsUtf8(texts[QuestionText]), BankTextAsUtf8(texts[CorrectAnswer]),
                      BankTextAsUtf8(texts[FirstWrongAnswer]), BankTextAsUtf8(texts[SecondWrongAnswer]),
                      LaidOutTextAsUtf8(texts[Hint])},
                     ForSpreadsheets);
    }
  }
  return csv;
}
