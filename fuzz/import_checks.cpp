/*
 * Checks a reader of question files against what can be said of its result without knowing the
 * right answer. The input is read twice, and each time the line numbers and texts that come back
 * are held against the input's line count and the bank's limits. Only a first reading without
 * faults goes on to the round trip, where it is written out, read again and compared as bank
 * texts. Whatever does not hold ends the process through Finding.
 */
#include "import_checks.h"

#include <algorithm>

#include "bank/bank_format.h"
#include "bankpack/imports/source_reading.h"
#include "bankpack/pack/packed_texts.h"
#include "console/text_length.h"
#include "fuzz_support.h"

namespace {

// ReadSourceQuestions is handed no format, only this name, so the ending has to carry it.
const char* EndingOf(ExportFormat format) {
  if (format == ExportFormat::Gift) return "fuzz.gift";
  if (format == ExportFormat::MoodleXml) return "fuzz.xml";
  return "fuzz.csv";
}

// The most lines a reader can count: XML takes a lone carriage return as a line end too.
int LineCount(std::string_view text) {
  int lines = 1;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\n' || (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n'))) ++lines;
  }
  return lines;
}

// A text packing may take: of a bank's length, its Z marks all line
// breaks with their digits, and none in an answer.
void ExpectBankText(const SourceText& text, int field, const std::string& where) {
  if (text.text.empty() || text.text.size() > MaxTextLength) Finding(where + " has a text of no length or too long");
  const bool laidOut = field == QuestionText || field == Hint;
  for (std::size_t at = 0; at < text.text.size(); ++at) {
    const char c = text.text[at];
    if (c == CutMarker || static_cast<unsigned char>(c) == InnerNode) Finding(where + " holds a refused character");
    if (c != LineBreakMark) continue;
    const bool digit = at + 1 < text.text.size() && text.text[at + 1] >= '0' && text.text[at + 1] <= '9';
    if (!laidOut || !digit) Finding(where + " holds a Z that is no line break");
    // Steps over the digit, which belongs to the mark just checked.
    ++at;
  }
}

void ExpectInBounds(const FileQuestions& read, const Diagnostics& diagnostics, int lines) {
  for (const std::vector<Diagnostic>* kind : {&diagnostics.faults, &diagnostics.warnings, &diagnostics.skips}) {
    for (const Diagnostic& said : *kind) {
      if (said.line < 1 || said.line > lines) Finding("line " + std::to_string(said.line) + " named: " + said.message);
    }
  }
  for (const std::vector<SourceQuestion>& level : read.levels) {
    for (const SourceQuestion& question : level) {
      const std::string where = "the question at line " + std::to_string(question.line);
      if (question.line < 1 || question.line > lines) Finding(where + " is outside the file");
      for (int field = 0; field < FieldCount; ++field) {
        const SourceText& text = question.fields[field];
        if (text.line > lines || text.line < 0) Finding(where + " has a field outside the file");
        if (text.line != 0 && !text.faulty) ExpectBankText(text, field, where);
      }
    }
  }
}

FileQuestions Read(std::string_view input, ExportFormat format, int level, const SourceOptions& options,
                   Diagnostics& diagnostics) {
  return ReadSourceQuestions({EndingOf(format), std::string(input)}, level, options, diagnostics);
}

// Puts each level into a single source with a fixed name, so that both sides of the round trip are
// built alike and differ only by what was read.
BankTexts TextsOfFile(const FileQuestions& read) {
  BankLevels levels;
  for (int level = 0; level < LevelCount; ++level) levels[level].push_back({"fuzz", read.levels[level]});
  return TextsOf(levels);
}

// What was read whole is written and read again to the same texts.
void ExpectWrittenAlike(const FileQuestions& read, ExportFormat format) {
  const BankTexts texts = TextsOfFile(read);
  const std::string written = ExportText(format, texts);
  Diagnostics diagnostics;
  const FileQuestions again = Read(written, format, 0, {}, diagnostics);
  // Faults are looked at before the texts, so a refused rereading is reported with its own message
  // and not as a mere difference.
  if (!diagnostics.faults.empty()) Finding("written again, the questions read with a fault: " + FormatFault(diagnostics.faults.front()));
  if (TextsOfFile(again) != texts) Finding("written again, the questions read otherwise");
}

}  // namespace

void CheckImport(std::string_view input, ExportFormat format, const std::string& encoding) {
  const int lines = LineCount(input);
  Diagnostics diagnostics(Diagnostics::KeepAll);
  const FileQuestions read = Read(input, format, 0, {}, diagnostics);
  ExpectInBounds(read, diagnostics, lines);
  if (diagnostics.faults.empty()) ExpectWrittenAlike(read, format);

  Diagnostics optioned(Diagnostics::KeepAll);
  // The diagnostics are passed by reference and Read finishes before the check's body starts, so
  // the check sees them filled. This reading is not written again.
  ExpectInBounds(Read(input, format, 1, {true, encoding}, optioned), optioned, lines);
}
