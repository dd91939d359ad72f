// A text read from a record or a bank, as the item analysis puts it on a
// terminal: no byte of it can move the cursor, clear the screen or start
// an escape sequence.
#pragma once

#include <string>
#include <string_view>

// Each C0 and C1 control (U+0000..U+001F, U+007F..U+009F) a question mark,
// and so each byte 0x80..0x9F that is not part of a UTF-8 character, which
// an 8-bit terminal takes as a C1 control; all else as it is.
std::string ShownOnTerminal(std::string_view text);
