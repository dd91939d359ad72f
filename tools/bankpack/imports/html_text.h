// An HTML text as the plain text it reads as, read with libxml2's HTML
// parser: inline markup is dropped, <br> and the ends of paragraphs and
// other blocks become line breaks, entities are decoded, and runs of
// blanks, no-break spaces and line ends are one blank, as a browser shows them.
#pragma once

#include <string_view>

#include "bankpack/imports/plain_text.h"

// Images, tables, embedded media and links to files are refused.
PlainText HtmlAsPlainText(std::string_view html);
