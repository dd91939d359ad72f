#include "bankpack/export/gift_export.h"

#include <string_view>

#include "bankpack/export/escapes.h"
#include "bankpack/export/export_names.h"
#include "bankpack/model/readable_text.h"

namespace {

// Backslash before what GIFT reads as markup; each line break as \n, so a
// question stays on its lines and keeps its indentation.
std::string GiftEscaped(std::string_view text) {
  return Escaped(text, {{'\n', "\\n"}, {'\\', "\\\\"}, {'~', "\\~"}, {'=', "\\="}, {'#', "\\#"},
                        {'{', "\\{"}, {'}', "\\}"}, {':', "\\:"}});
}

// An answer or hint starting with [ would read as its format; one
// starting with % as its credit.
std::string AnswerText(const std::string& text, bool wrong) {
  std::string written = text.starts_with('[') ? "[plain]" + GiftEscaped(text) : GiftEscaped(text);
  return wrong && written.starts_with('%') ? "%0%" + written : written;
}

}  // namespace

std::string GiftText(const BankTexts& bank) {
  std::string gift = "// " + std::string(ExportedBankName) + " for the learning platform's GIFT import: one category "
                     "per level, the hint as general feedback.\n";
  for (int level = 1; level <= LevelCount; ++level) {
    gift += "\n$CATEGORY: " + ExportCategory(level) + "\n";
    for (std::size_t n = 0; n < bank[level - 1].size(); ++n) {
      const QuestionTexts& texts = bank[level - 1][n];
      gift += "\n::" + GiftEscaped(ExportQuestionName(level, n)) + "::[plain]" +
              GiftEscaped(LaidOutTextAsUtf8(texts[QuestionText])) + "{\n";
      gift += "=" + AnswerText(BankTextAsUtf8(texts[CorrectAnswer]), false) + "\n";
      gift += "~" + AnswerText(BankTextAsUtf8(texts[FirstWrongAnswer]), true) + "\n";
      gift += "~" + AnswerText(BankTextAsUtf8(texts[SecondWrongAnswer]), true) + "\n";
      gift += "####" + AnswerText(LaidOutTextAsUtf8(texts[Hint]), false) + "\n}\n";
    }
  }
  return gift;
}
