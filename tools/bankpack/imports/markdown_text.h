// A Markdown text as the plain text it reads as: emphasis, code marks,
// headings' hashes and links' addresses are dropped, backslash escapes
// are resolved, and lines join as Markdown joins them: a blank line, or
// two blanks at a line's end, is a line break; a single line end a blank.
#pragma once

#include <string_view>

#include "bankpack/imports/plain_text.h"

// Images and links to files are refused.
PlainText MarkdownAsPlainText(std::string_view markdown);
