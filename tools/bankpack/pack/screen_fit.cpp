/*
 * Measures texts against the screen and warns where they run over. WarnAboutScreenFit goes through
 * the fields of each question: question texts and hints are measured in wrapped lines by
 * ScreenLines, the other fields by their character count alone. The warnings go into the caller's
 * diagnostics, and the questions stay as they are.
 */
#include "bankpack/pack/screen_fit.h"

#include <algorithm>

#include "bank/bank_format.h"

int ScreenLines(const std::string& text, int firstLineIndent) {
  int lines = 0;
  int width = firstLineIndent;
  const auto endLine = [&] {
    // Rounds up, so 78 columns take one line and 79 take two. An empty line has width 0 and still
    // takes one, hence the max.
    lines += std::max(1, (width + ScreenLineWidth - 1) / ScreenLineWidth);
    width = 0;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Every Z of a packed text is a line break followed by its indentation digit.
    if (text[i] == LineBreakMark && i + 1 < text.size()) {
      endLine();
      width = 2 * (text[++i] - '0');
    } else {
      ++width;
    }
  }
  endLine();
  return lines;
}

void WarnAboutScreenFit(const std::string& file, const std::vector<SourceQuestion>& questions,
                        Diagnostics& diagnostics) {
  for (const SourceQuestion& question : questions) {
    for (int field = 0; field < FieldCount; ++field) {
      const SourceText& text = question.fields[field];
      if (text.line == 0) continue;
      if (field == QuestionText || field == Hint) {
        const int lines = ScreenLines(text.text, field == Hint ? HintFirstLineIndent : 0);
        if (lines > MaxTextScreenLines) {
          diagnostics.Warning(file, text.line,
                              std::string("the ") + FieldName(field) + " takes " + std::to_string(lines) +
                                  " screen lines of " + std::to_string(ScreenLineWidth) + " columns, more than " +
                                  std::to_string(MaxTextScreenLines));
        }
      } else if (text.text.size() > MaxAnswerLength) {
        diagnostics.Warning(file, text.line,
                            std::string("the ") + FieldName(field) + " is " + std::to_string(text.text.size()) +
                                " characters long, more than " + std::to_string(MaxAnswerLength));
      }
    }
  }
}
