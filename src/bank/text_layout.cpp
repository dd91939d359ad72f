#include "bank/text_layout.h"

#include "bank/bank_format.h"
#include "console/console.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void ShowLaidOutText(const std::string& text) {
  // The final "Z0" ends the last line without indenting anything after it.
  const std::string doubleBreak = {LineBreakMark, LineBreakMark};
  std::string work = text + LineBreakMark + '0';
  // A blank between two Z's gives the line between them something to hold.
  for (std::size_t at = work.find(doubleBreak); at != std::string::npos; at = work.find(doubleBreak)) {
    work.insert(work.begin() + static_cast<std::ptrdiff_t>(at) + 1, ' ');
  }
  for (std::size_t at = work.find(LineBreakMark); at != std::string::npos; at = work.find(LineBreakMark)) {
    WriteText(work.substr(0, at));
    EndLine();
    const char next = work[at + 1];  // every Z has a character after it: the last is the end marker's
    if (IsDigit(next)) {
      WriteText(std::string(2 * static_cast<std::size_t>(next - '0'), ' '));
      work.erase(0, at + 2);
    } else {
      work.erase(0, at + 1);
    }
  }
}
