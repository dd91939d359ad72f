/*
 * Each "<" is tried in turn until one opens a tag, which is then returned with its place counted
 * in characters. TagLength makes the whole decision and gives 0 for a refusal, so the search goes
 * on from the next "<". Nothing is kept between calls.
 */
#include "bankpack/sources/html_tag.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// The names stand in lower case, since IsElementName lowers the name it looks up and compares it
// whole.
constexpr std::array<std::string_view, 48> ElementNames = {
    "a",     "abbr",  "audio", "b",      "big",    "blockquote", "body",   "br",    "center", "code",
    "dd",    "del",   "div",   "dl",     "dt",     "em",         "embed",  "font",  "h1",     "h2",
    "h3",    "h4",    "h5",    "h6",     "head",   "hr",         "html",   "i",     "iframe", "img",
    "ins",   "li",    "ol",    "p",      "pre",    "s",          "small",  "span",  "strike", "strong",
    "sub",   "sup",   "table", "td",     "th",     "tr",         "u",      "ul"};

// Tags longer than this are shown cut, with "...".
constexpr std::size_t ShownTagLength = 40;

bool IsElementName(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::find(ElementNames.begin(), ElementNames.end(), name) != ElementNames.end();
}

// The tag's length when one starts at `start` (a "<"), else 0.
std::size_t TagLength(std::string_view text, std::size_t start) {
  std::size_t at = start + 1;
  if (at < text.size() && text[at] == '/') ++at;
  const std::size_t nameStart = at;
  while (at < text.size() && std::isalnum(static_cast<unsigned char>(text[at]))) ++at;
  if (at == nameStart || !IsElementName(std::string(text.substr(nameStart, at - nameStart)))) return 0;
  // Another "<" before the ">" refuses this start, so "a <b <i>" gives "<i>". A ">" inside an
  // attribute's value ends the tag there.
  const std::size_t end = text.find_first_of("<>", at);
  if (end == std::string_view::npos || text[end] != '>') return 0;
  // Nothing, "/", or blanks before attributes (each name=value) or a "/".
  const std::string_view rest = text.substr(at, end - at);
  const std::size_t length = end + 1 - start;
  if (rest.empty() || rest == "/") return length;
  // The name must end at a blank here, or "<b.x>" would pass as b.
  if (!std::isspace(static_cast<unsigned char>(rest.front()))) return 0;
  const std::size_t first = rest.find_first_not_of(" \t");
  if (first == std::string_view::npos || rest.substr(first) == "/" || rest.find('=') != std::string_view::npos) {
    return length;
  }
  return 0;
}

// UTF-8 continuation bytes (10xxxxxx) are not counted, so an accented letter of two bytes before
// the tag moves the index by one.
std::size_t CharactersBefore(std::string_view text, std::size_t byte) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(byte),
                                                [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::optional<FoundTag> FindHtmlTag(std::string_view text) {
  for (std::size_t start = text.find('<'); start != std::string_view::npos; start = text.find('<', start + 1)) {
    const std::size_t length = TagLength(text, start);
    if (length == 0) continue;
    std::string tag(text.substr(start, length));
    if (tag.size() > ShownTagLength) {
      // 36 bytes and the four of "...>" make 40 at most. The cut moves back to the start of a
      // character, so no UTF-8 sequence is split.
      std::size_t cut = ShownTagLength - 4;
      while (cut > 0 && (static_cast<unsigned char>(tag[cut]) & 0xC0) == 0x80) --cut;
      tag = tag.substr(0, cut) + "...>";
    }
    return FoundTag{CharactersBefore(text, start), tag};
  }
  return std::nullopt;
}
