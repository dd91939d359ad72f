// The plain text the drill shows for a text a teacher's file gives in one
// of the learning platform's formats: HTML and Markdown lose their markup,
// with a record of what was dropped and of what cannot be shown at all.
#pragma once

#include <string_view>

#include "bankpack/imports/plain_text.h"

enum class TextFormat {
  Plain,     // as it stands: plain text, and GIFT's own format
  Html,
  Markdown,
  Auto,      // the platform's own format in Moodle XML: HTML whose line ends are line breaks
};

// Blanks and line breaks at either end are trimmed, as the platform trims them.
PlainText PlainTextOf(std::string_view text, TextFormat format);
