// The question model every reader fills and every later step takes: a
// source file, a question's five fields in the order of the source and of
// the question file, and each field's text with the line it came from.
#pragma once

#include <array>
#include <string>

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
  bool hintMade = false;  // its file gave it no hint, so it has the made one
};
