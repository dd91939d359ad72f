/*
 * Reads a bank source line by line and builds its questions, reporting faults on the way without
 * stopping. Parse hands each line to ReadLine, which sorts it into a field, a continuation or a
 * fault; Store puts a field's converted text into the last question, and FinishQuestion checks
 * that question when the next Q: or the end of the text comes. What the lines share is the field
 * due next, the kind of the last line and whether a question was lost, and much of that state
 * serves to report one mistake once.
 */
#include "bankpack/sources/native_source.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

#include "bank/bank_format.h"
#include "bankpack/sources/html_tag.h"
#include "console/text_length.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr int MaxIndentDigit = 9;

class SourceParser {
 public:
  SourceParser(const SourceFile& source, Diagnostics& diagnostics)
      : source_(source), diagnostics_(diagnostics) {}

  // Runs once per parser, as it moves the questions out at the end.
  std::vector<SourceQuestion> Parse() {
    std::string_view text = source_.text;
    // Left in place, the mark would stand before the first line's Q: and make that line
    // unreadable.
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    while (!text.empty()) {
      const std::size_t end = std::min(text.find('\n'), text.size());
      std::string_view line = text.substr(0, end);
      if (line.ends_with('\r')) line.remove_suffix(1);
      ++lineNumber_;
      ReadLine(line);
      // The last line may lack its line feed; then end is already the size, and the smaller value
      // keeps the prefix within the text.
      text.remove_prefix(std::min(end + 1, text.size()));
    }
    // No further Q: comes to close the last question, so its checks run here.
    if (inQuestion_) FinishQuestion();
    return std::move(questions_);
  }

 private:
  // What the last line was, for the `|` lines that may follow it.
  enum class Previous { Other, Answer, ContinuableText, RefusedField };

  void ReadLine(std::string_view line) {
    // A blank or # line also cuts off continuation: a | line after it is a fault. The test for
    // blanks comes first, so front() is not called on an empty line.
    if (line.find_first_not_of(' ') == std::string_view::npos || line.front() == '#') {
      previous_ = Previous::Other;
      return;
    }
    if (line.front() == '|') {
      ReadContinuation(line.substr(1));
      return;
    }
    const std::string_view letters = "QAWH";
    if (line.size() >= 2 && line[1] == ':' && letters.find(line.front()) != std::string_view::npos) {
      std::string_view rest = line.substr(2);
      int column = 3;
      // One blank after the colon belongs to the notation, and further ones to the text. In "Q: x"
      // the text starts at column 4, in "Q:x" at column 3.
      if (rest.starts_with(' ')) rest.remove_prefix(1), ++column;
      ReadField(line.front(), rest, column);
      return;
    }
    if (const std::optional<std::size_t> colon = FieldLikeColon(line)) {
      ReadMisspelledField(line, *colon);
      return;
    }
    Fault("not a bank line: a line starts with Q:, A:, W:, H:, | or #, or is blank");
    // Where a Q: line was due, this one most likely was it: the fields
    // after it are not reported again.
    lostQuestion_ = ExpectsQuestion();
    previous_ = Previous::Other;
  }

  // True before the first question and once the current one has taken its hint. FieldCount is no
  // field, so callers must ask this before they use nextField_ as one.
  bool ExpectsQuestion() const { return !inQuestion_ || nextField_ == FieldCount; }

  // A letter, maybe blanks, then a colon: a field line written wrong.
  static std::optional<std::size_t> FieldLikeColon(std::string_view line) {
    if (line.empty() || !std::isalpha(static_cast<unsigned char>(line.front()))) return std::nullopt;
    // The colon must be the first thing after the letter other than blanks. "q : x" gives 2, while
    // "Question: x" gives nothing and is reported as no bank line.
    const std::size_t colon = std::min(line.find_first_not_of(' ', 1), line.size());
    if (colon == line.size() || line[colon] != ':') return std::nullopt;
    return colon;
  }

  // Reported once, then read as the field it stands for (or, for a letter
  // no field has, the field due next), so the fields after it raise no
  // faults of their own.
  void ReadMisspelledField(std::string_view line, std::size_t colon) {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(line.front())));
    const std::string written(line.substr(0, colon + 1));
    const bool isField = std::string_view("QAWH").find(letter) != std::string_view::npos;
    const char field = isField ? letter : ExpectsQuestion() ? 'Q' : FieldLetter(nextField_);
    if (isField) {
      Fault(QuotedText(written) + " should be written " + letter + ": (a capital letter, the colon right after it)");
    } else {
      Fault(QuotedText(written) + " is not a field: a field line starts with Q:, A:, W: or H:");
    }
    std::string_view rest = line.substr(colon + 1);
    // The colon's index counts from 0 and columns from 1, so the text after it starts at index
    // plus 2. In "q : x" the colon is at index 2, the rest at column 4, and x at column 5 once the
    // blank is dropped.
    int column = static_cast<int>(colon) + 2;
    if (rest.starts_with(' ')) rest.remove_prefix(1), ++column;
    ReadField(field, rest, column);
  }

  void ReadField(char letter, std::string_view rest, int column) {
    previous_ = Previous::Other;
    if (letter == 'Q') {
      lostQuestion_ = false;
      // The old question must be checked before the new one is added, since FinishQuestion works
      // on the last in the list.
      if (inQuestion_) FinishQuestion();
      questions_.push_back({lineNumber_, {}});
      inQuestion_ = true;
      nextField_ = QuestionText;
      Store(QuestionText, rest, column);
      return;
    }
    // The fault that lost the question has been reported. Its remaining fields are dropped in
    // silence, and marking them refused silences their | lines too.
    if (ExpectsQuestion() && lostQuestion_) {
      previous_ = Previous::RefusedField;
      return;
    }
    if (!inQuestion_) {
      Fault(std::string(1, letter) + ": stands outside a question; a question starts with Q:");
      lostQuestion_ = true;
      previous_ = Previous::RefusedField;
      return;
    }
    SourceQuestion& question = questions_.back();
    // Both wrong answers share the letter W, so the field due next decides: the first while
    // nextField_ has not passed it, then the second.
    const int field = letter == 'A'   ? CorrectAnswer
                      : letter == 'H' ? Hint
                      : nextField_ <= FirstWrongAnswer ? FirstWrongAnswer
                                                       : SecondWrongAnswer;
    if (field >= nextField_) {
      Store(field, rest, column);
      return;
    }
    if (nextField_ == FieldCount) {
      Fault(std::string(1, letter) + ": follows the complete question at line " + std::to_string(question.line) +
            "; a new question starts with Q:");
      lostQuestion_ = true;
    } else if (question.fields[field].line != 0) {
      // With Q:, A: and two W: lines read, nextField_ is Hint. A third W: maps to the second wrong
      // answer, which has its line already, so it is extra. In Q:, W:, A: the answer has no line
      // yet, so it is out of order instead.
      Fault("extra " + std::string(1, letter) + ": line: the question at line " +
            std::to_string(question.line) + " already has its " + FieldName(field));
    } else {
      Fault(std::string(1, letter) + ": is out of order: a question's fields come as Q:, A:, W:, W:, H:");
    }
    previous_ = Previous::RefusedField;
  }

  void Store(int field, std::string_view rest, int column) {
    SourceText& text = questions_.back().fields[field];
    text.line = lineNumber_;
    // The field's own flag is passed along, so a refused character marks the text as faulty while
    // the reading goes on.
    text.text = BankText(rest, column, text.faulty);
    nextField_ = field + 1;
    continuedField_ = field;
    previous_ = (field == QuestionText || field == Hint) ? Previous::ContinuableText : Previous::Answer;
  }

  void ReadContinuation(std::string_view rest) {
    // The refused field line has its fault already.
    if (previous_ == Previous::RefusedField) return;
    if (previous_ == Previous::Answer) {
      Fault("a | line cannot continue an answer: answers are one line each");
      return;
    }
    if (previous_ != Previous::ContinuableText) {
      Fault("a | line must follow its Q: or H: line, or another | line, directly");
      return;
    }
    // continuedField_ is the question or the hint here, as Store allows continuation for those two
    // alone.
    SourceText& text = questions_.back().fields[continuedField_];
    // No blank is dropped after the |, because leading blanks are the indentation. "Q: a" followed
    // by "|  b" becomes a, the line-break mark, 1 and b.
    text.text += LineBreakMarkup(BankText(rest, 2, text.faulty));
  }

  void FinishQuestion() {
    SourceQuestion& question = questions_.back();
    std::vector<std::string> missing;
    for (int field = 0; field < FieldCount; ++field) {
      if (question.fields[field].line == 0) {
        missing.push_back(std::string(FieldName(field)) + " (" + FieldLetter(field) + ":)");
      }
    }
    if (!missing.empty()) {
      std::string list = missing.front();
      for (std::size_t i = 1; i < missing.size(); ++i) list += (i + 1 == missing.size() ? " and " : ", ") + missing[i];
      FaultAt(question.line, "the question lacks its " + list);
    }
    // Lengths are checked only now, since | lines may have added to the question or the hint up to
    // this point.
    for (int field = 0; field < FieldCount; ++field) CheckTextLength(question.fields[field], field);
    inQuestion_ = false;
    previous_ = Previous::Other;
  }

  void CheckTextLength(SourceText& text, int field) {
    // A missing field is reported with the question, and a text that is empty and already faulty
    // has had its message. A faulty text that is not empty is still measured.
    if (text.line == 0 || (text.text.empty() && text.faulty)) return;
    if (const std::optional<std::string> fault = TextLengthFault(text.text, field)) {
      FaultAt(text.line, *fault);
      text.faulty = true;
    }
  }

  // The code page 437 form of a stretch of source text that starts at
  // `column`; each refused character is reported once per line.
  std::string BankText(std::string_view utf8, int column, bool& faulty) {
    // This is a warning and leaves the text's faulty flag alone, so the tag stays in the text.
    WarnAboutHtmlTag(utf8, column);
    BankCharacters characters = ToBankCharacters(utf8);
    // A file in another encoding fails on many lines, for one cause.
    if (characters.invalidUtf8 && !reportedInvalidUtf8_) {
      Fault("column " + std::to_string(column + static_cast<int>(*characters.invalidUtf8)) +
            ": not valid UTF-8; save the file as UTF-8");
      reportedInvalidUtf8_ = true;
    }
    for (const RefusedCharacter& refused : characters.refused) {
      Fault("column " + std::to_string(column + static_cast<int>(refused.index)) + ": " + refused.reason);
    }
    // The flag is set for each affected text, even when the message about the encoding was given
    // at an earlier line.
    if (characters.invalidUtf8 || !characters.refused.empty()) faulty = true;
    return std::move(characters.bytes);
  }

  void WarnAboutHtmlTag(std::string_view utf8, int column) {
    if (const std::optional<FoundTag> found = FindHtmlTag(utf8)) {
      diagnostics_.Warning(source_.name, lineNumber_,
                           "column " + std::to_string(column + static_cast<int>(found->index)) + ": \"" + found->tag +
                               "\" looks like an HTML tag pasted from a web page; the student sees it as written");
    }
  }

  void Fault(std::string message) { FaultAt(lineNumber_, std::move(message)); }
  void FaultAt(int line, std::string message) { diagnostics_.Fault(source_.name, line, std::move(message)); }

  // Source and diagnostics are held by reference, so both must outlive the parser.
  const SourceFile& source_;
  Diagnostics& diagnostics_;
  std::vector<SourceQuestion> questions_;
  int lineNumber_ = 0;
  bool inQuestion_ = false;
  int nextField_ = QuestionText;   // the field the current question expects next
  int continuedField_ = QuestionText;  // the text a `|` line adds to
  Previous previous_ = Previous::Other;
  bool lostQuestion_ = false;         // the fields until the next Q: belong to a question already reported
  bool reportedInvalidUtf8_ = false;  // once a file
};

}  // namespace

// The digit is always written, so a line that starts with a digit keeps it.
std::string LineBreakMarkup(const std::string& line) {
  const std::size_t blanks = std::min(line.find_first_not_of(' '), line.size());
  // An odd blank, or those beyond nine steps, stay in the text. Five blanks give digit 2 and one
  // blank kept; 25 give 9 and seven kept.
  const std::size_t depth = std::min<std::size_t>(blanks / 2, MaxIndentDigit);
  std::string markup(1, LineBreakMark);
  markup += static_cast<char>('0' + depth);
  markup += line.substr(2 * depth);
  return markup;
}

std::optional<std::string> TextLengthFault(const std::string& text, int field) {
  if (text.empty()) return std::string("the ") + FieldName(field) + " is empty";
  // Code page 437 has one byte per character, so the size is the number of characters. A text of
  // exactly MaxTextLength passes.
  if (text.size() <= MaxTextLength) return std::nullopt;
  return std::string("the ") + FieldName(field) + " is " + std::to_string(text.size()) + " characters long, more than " +
         std::to_string(MaxTextLength) + " (each line break counts two)";
}

std::vector<SourceQuestion> ParseSource(const SourceFile& source, Diagnostics& diagnostics) {
  return SourceParser(source, diagnostics).Parse();
}
