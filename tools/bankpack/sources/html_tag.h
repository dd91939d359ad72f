// Finding an HTML tag in text meant to be plain, as one pasted from a web
// page brings: the student would see it as it stands.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct FoundTag {
  std::size_t index = 0;  // characters before its "<"
  std::string tag;        // as written, "<b>" or "<span class=x>"
};

// The first tag of a known HTML element in the text. "a < b", "A<B" and
// "<b and c>" are no tags: a tag's name is one HTML has, and whatever
// follows its name before ">" is attributes (name=value) or nothing.
std::optional<FoundTag> FindHtmlTag(std::string_view text);
