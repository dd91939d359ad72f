#include "shell/glyph_notice.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bank/decode_line.h"
#include "bank/question_bank.h"
#include "console/console.h"
#include "console/cp437_glyphs.h"
#include "console/pause_prompt.h"

namespace {

constexpr std::size_t ListIndent = 2;
constexpr std::size_t ListWidth = 78;
// The rows the screen has for the list, the last one kept for what is left out.
constexpr std::size_t ListRows = 15;

// Every code of the bank's texts as the screens show them, once each.
std::string BankCodes() {
  std::array<bool, 256> present{};
  const auto take = [&](const std::string& compressed) {
    for (const char c : DecodeLine(compressed)) present[static_cast<std::uint8_t>(c)] = true;
  };
  for (int level = 1; level <= LevelCount; ++level) {
    for (const QuestionRecord& record : QuestionBank.records[level]) {
      take(record.questionText);
      for (const std::string& answer : record.answers) take(answer);
      take(record.hint);
    }
  }
  std::string codes;
  for (int code = 0; code < 256; ++code) {
    if (present[code]) codes.push_back(static_cast<char>(code));
  }
  return codes;
}

// "Greek tau as "t"": the stand-in written as itself, which the terminal shows.
std::string Described(const GlyphStandIn& standIn) {
  return Cp437GlyphName(standIn.code) + " as \"" + static_cast<char>(standIn.shownAs) + "\"";
}

// The stand-ins as lines of a list, as many as there is room for.
std::vector<std::string> ListLines(const std::vector<GlyphStandIn>& standIns) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < standIns.size(); ++i) {
    const std::string item = Described(standIns[i]) + (i + 1 < standIns.size() ? "," : ".");
    if (!lines.back().empty() && ListIndent + lines.back().size() + 1 + item.size() > ListWidth) {
      if (lines.size() + 1 == ListRows) {
        lines.push_back("and " + std::to_string(standIns.size() - i) + " more.");
        break;
      }
      lines.emplace_back();
    }
    if (!lines.back().empty()) lines.back() += ' ';
    lines.back() += item;
  }
  return lines;
}

void WriteLine(const std::string& text) {
  WriteText(text);
  EndLine();
}

}  // namespace

void TellOfGlyphsShownAsOthers() {
  const std::vector<GlyphStandIn> standIns = GlyphsShownAsOthers(BankCodes());
  if (standIns.empty()) return;
  WriteLine("This terminal cannot show some characters of the questions as they are;");
  WriteLine("they will appear as others:");
  EndLine();
  for (const std::string& line : ListLines(standIns)) WriteLine(std::string(ListIndent, ' ') + line);
  EndLine();
  WriteLine("In a UTF-8 locale (LANG=C.UTF-8, for one) the terminal shows them all.");
  EndLine();
  PausePrompt();
}
