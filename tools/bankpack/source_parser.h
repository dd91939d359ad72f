// Reading one level's bank source: the Q/A/W/W/H fields, `|` lines turned
// into the drill's line-break markup, and the texts in code page 437.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bankpack/bank_characters.h"
#include "bankpack/diagnostic.h"

struct SourceFile {
  std::string name;  // as diagnostics name it
  std::string text;  // UTF-8
};

// A question's fields, in the order of the source and of the question file.
enum Field : int { QuestionText, CorrectAnswer, FirstWrongAnswer, SecondWrongAnswer, Hint };
constexpr int FieldCount = 5;

// "question", "correct answer", ... as messages name a field.
const char* FieldName(int field);
// 'Q', 'A', 'W', 'W', 'H': the letter a field's line starts with.
char FieldLetter(int field);

struct SourceText {
  std::string text;     // code page 437 bytes, with the line-break markup
  int line = 0;         // the field's line; 0 when the question lacks it
  bool faulty = false;  // a fault has been reported for this text
};

struct SourceQuestion {
  int line = 0;  // its Q: line
  std::array<SourceText, FieldCount> fields;
};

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
