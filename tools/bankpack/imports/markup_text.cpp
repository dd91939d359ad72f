/*
 * Sends a text to the reader for its format. HTML goes there untrimmed, while the other formats
 * first lose the blanks at both ends; a plain text is otherwise kept as it stands and only
 * searched for its first HTML tag.
 */
#include "bankpack/imports/markup_text.h"

#include <algorithm>

#include "bankpack/imports/html_text.h"
#include "bankpack/imports/markdown_text.h"
#include "bankpack/sources/html_tag.h"

namespace {

constexpr std::string_view Blanks = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
}

// As the platform renders its own format: a line break before each line end.
std::string LineEndsAsBreaks(std::string_view text) {
  std::string html;
  for (const char c : text) html += c == '\n' ? "<br>\n" : std::string(1, c);
  return html;
}

}  // namespace

PlainText PlainTextOf(std::string_view text, TextFormat format) {
  if (format == TextFormat::Html) return HtmlAsPlainText(text);
  // Trimming has to come first, or line ends at either end would turn into breaks of their own:
  // "\na\nb\n" becomes "a<br>\nb".
  if (format == TextFormat::Auto) return HtmlAsPlainText(LineEndsAsBreaks(Trimmed(text)));
  if (format == TextFormat::Markdown) return MarkdownAsPlainText(Trimmed(text));
  PlainText plain{std::string(Trimmed(text)), {}, {}, std::nullopt, std::nullopt};
  if (const std::optional<FoundTag> found = FindHtmlTag(plain.text)) plain.rawTag = found->tag;
  return plain;
}
