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

// A text starting with [ would read as its format, so it is marked plain.
std::string AsPlainText(const std::string& text) {
  return text.starts_with('[') ? "[plain]" + GiftEscaped(text) : GiftEscaped(text);
}

// An answer starting with % would read as its credit, so it is given its own.
std::string AnswerText(const std::string& text, std::string_view credit) {
  const std::string written = AsPlainText(text);
  return written.starts_with('%') ? std::string(credit) + written : written;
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
      gift += "=" + AnswerText(BankTextAsUtf8(texts[CorrectAnswer]), "%100%") + "\n";
      gift += "~" + AnswerText(BankTextAsUtf8(texts[FirstWrongAnswer]), "%0%") + "\n";
      gift += "~" + AnswerText(BankTextAsUtf8(texts[SecondWrongAnswer]), "%0%") + "\n";
      gift += "####" + AsPlainText(LaidOutTextAsUtf8(texts[Hint])) + "\n}\n";
    }
  }
  return gift;
}
