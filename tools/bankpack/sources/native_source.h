// Reading one level's source in the bank's own format: the Q/A/W/W/H
// fields, `|` lines turned into the drill's line-break markup, and the
// texts in code page 437.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bankpack/model/bank_characters.h"
#include "bankpack/model/diagnostic.h"
#include "bankpack/model/question.h"

// A line of a laid-out text after its line break: Z, the indentation digit
// for its leading blanks in steps of two, then the rest. `line` is code page
// 437 bytes.
std::string LineBreakMarkup(const std::string& line);

// Why a field's code page 437 text cannot be taken for its length (empty,
// or more than MaxTextLength), or nothing.
std::optional<std::string> TextLengthFault(const std::string& text, int field);

// Every fault of the source goes to `diagnostics`; the questions come back
// as far as they could be read (a missing field has line 0).
std::vector<SourceQuestion> ParseSource(const SourceFile& source, Diagnostics& diagnostics);
