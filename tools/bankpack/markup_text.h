// The plain text the drill shows for a text a teacher's file gives in one
// of the learning platform's formats: HTML and Markdown lose their markup,
// with a record of what was dropped and of what cannot be shown at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TextFormat {
  Plain,     // as it stands: the platform's own format, plain text
  Html,
  Markdown,
};

struct PlainText {
  std::string text;                   // UTF-8, '\n' for each line break
  std::vector<std::string> dropped;   // markup left out, once each: "<b>", "<span>", "**"
  std::vector<std::string> refused;   // what the drill cannot show: "an image (<img>)"
  std::optional<std::string> rawTag;  // a plain text's first HTML tag, which the student would see
};

// Blanks and line breaks at either end are trimmed, as the platform trims them.
PlainText PlainTextOf(std::string_view text, TextFormat format);

// What Markdown and HTML share: a link to a file (the platform's own
// @@PLUGINFILE@@ or a file: address) cannot go with a text the drill shows.
bool LinksToFile(std::string_view address);

// Adds the markup to the list unless it is there.
void NoteDropped(std::vector<std::string>& dropped, const std::string& markup);
