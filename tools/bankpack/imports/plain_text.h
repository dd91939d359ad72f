// What the HTML and Markdown readers give for a text, and what they share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PlainText {
  std::string text;                   // UTF-8, '\n' for each line break
  std::vector<std::string> dropped;   // markup left out, once each: "<b>", "<span>", "**"
  std::vector<std::string> refused;   // what the drill cannot show: "an image (<img>)"
  std::optional<std::string> rawTag;  // a plain text's first HTML tag, which the student would see
  std::optional<std::string> unread;  // why the text could not be read whole: "HTML nested more than ..."
};

// What Markdown and HTML share: a link to a file (the platform's own
// @@PLUGINFILE@@ or a file: address) cannot go with a text the drill shows.
bool LinksToFile(std::string_view address);

// Adds the markup to the list unless it is there.
void NoteDropped(std::vector<std::string>& dropped, const std::string& markup);
