#include "bankpack/imports/imported_question.h"

#include "bankpack/model/bank_characters.h"
#include "bankpack/sources/level_names.h"
#include "bankpack/sources/native_source.h"
#include "console/text_length.h"

namespace {

// Far beyond any text a bank takes: a longer one is refused before its
// markup is read, so a huge text costs no more than a glance.
constexpr std::size_t LongestReadText = 16 * MaxTextLength;
// The wrong answers kept of a question: two, and the few a warning names
// as dropped; the rest are only counted.
constexpr std::size_t KeptWrongAnswers = 6;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Count(std::size_t count, const char* what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

// Two wrong answers, or the first two with --two-wrong first.
void CheckWrongAnswers(std::vector<ImportedText>& wrong, std::size_t count, int line, const std::string& file,
                       const SourceOptions& options, Diagnostics& diagnostics) {
  if (count < 2) {
    diagnostics.Fault(file, line, "the question has " + Count(count, "wrong answer") + "; the drill needs two");
    return;
  }
  if (count == 2) return;
  if (!options.firstTwoWrong) {
    diagnostics.Fault(file, line,
                      "the question has " + Count(count, "wrong answer") +
                          " and the drill takes two: keep two, or give --two-wrong first to take the first two");
    for (ImportedText& text : wrong) text.faulty = true;
  } else {
    std::vector<std::string> dropped;
    for (std::size_t k = 2; k < wrong.size(); ++k) dropped.push_back(Quoted(wrong[k].text));
    if (count > wrong.size()) dropped.push_back(std::to_string(count - wrong.size()) + " more");
    diagnostics.Warning(file, line,
                        "the question has " + Count(count, "wrong answer") +
                            "; --two-wrong first keeps the first two and drops " + WordList(dropped));
  }
  wrong.resize(2);
}

class QuestionBuilder {
 public:
  QuestionBuilder(const std::string& file, Diagnostics& diagnostics) : file_(file), diagnostics_(diagnostics) {}

  // The text in the bank's bytes, its line breaks as the line-break markup.
  // A text the file lacks (no right answer marked) stays missing, its fault said.
  void Field(const ImportedText& imported, int field, SourceQuestion& question) {
    if (imported.line == 0) return;
    SourceText& text = question.fields[field];
    text.line = imported.line;
    text.faulty = imported.faulty;
    const bool laidOut = field == QuestionText || field == Hint;
    if (!laidOut && imported.text.find('\n') != std::string::npos) {
      Fault(imported.line, std::string("the ") + FieldName(field) + " runs over several lines; an answer is one line");
      text.faulty = true;
    }
    std::size_t start = 0;
    for (bool first = true; start <= imported.text.size(); first = false) {
      const std::size_t end = std::min(imported.text.find('\n', start), imported.text.size());
      const std::string line = BankLine(imported.text.substr(start, end - start), imported.line, field, text.faulty);
      text.text += first ? line : LineBreakMarkup(line);
      start = end + 1;
    }
    if (text.faulty && text.text.empty()) return;
    if (const std::optional<std::string> fault = TextLengthFault(text.text, field)) {
      Fault(imported.line, *fault);
      text.faulty = true;
    }
  }

 private:
  std::string BankLine(const std::string& utf8, int line, int field, bool& faulty) {
    BankCharacters characters = ToBankCharacters(utf8);
    const std::string what = std::string("the ") + FieldName(field) + ": ";
    if (characters.invalidUtf8) Fault(line, what + "not valid UTF-8");
    for (const RefusedCharacter& refused : characters.refused) Fault(line, what + refused.reason);
    if (characters.invalidUtf8 || !characters.refused.empty()) faulty = true;
    return std::move(characters.bytes);
  }

  void Fault(int line, std::string message) { diagnostics_.Fault(file_, line, std::move(message)); }

  const std::string& file_;
  Diagnostics& diagnostics_;
};

}  // namespace

bool ReadsAsBlank(std::string_view text, TextFormat format) {
  return text.size() <= LongestReadText && PlainTextOf(text, format).text.empty();
}

ImportedText ImportedQuestion::Text(std::string_view text, TextFormat format, int textLine, const std::string& what) {
  if (text.size() > LongestReadText) {
    faults.push_back({textLine, what + " is " + std::to_string(text.size()) + " bytes long, far more than the " +
                                    std::to_string(MaxTextLength) + " characters a text may have"});
    return {"", textLine, true};
  }
  PlainText plain = PlainTextOf(text, format);
  for (const std::string& markup : plain.dropped) NoteDropped(droppedMarkup, markup);
  for (const std::string& refused : plain.refused) {
    faults.push_back({textLine, what + " holds " + refused + ", which the drill cannot show"});
  }
  if (plain.unread) faults.push_back({textLine, what + " is " + *plain.unread + ", more than the packer reads"});
  if (plain.rawTag) {
    warnings.push_back({textLine, what + " holds " + Quoted(*plain.rawTag) +
                                      ", an HTML tag in a plain text; the student sees it as written"});
  }
  return {std::move(plain.text), textLine, !plain.refused.empty() || plain.unread};
}

// The question's level, or 0 after the fault that says why it cannot be told.
int ImportedFile::LevelOf(const ImportedQuestion& question) {
  const int told = question.level.empty() ? 0 : LevelNamedByCategory(question.level);
  if (told > 0 && level_ > 0 && told != level_) {
    Fault(question.line, std::string(words_.level) + " " + Quoted(question.level) + " names " + LevelLabel(told) +
                             ", but the file's name names " + LevelLabel(level_));
    return 0;
  }
  if (told > 0) return told;
  if (level_ > 0) return level_;
  std::string why = question.level.empty()
                        ? std::string(words_.noLevel)
                        : std::string(words_.level) + " " + Quoted(question.level) + " names none";
  Fault(question.line, "the question's level cannot be told: the file's name names none, and " + why +
                           " (a level is named by tri, eas, med, har, trivial, easy, medium or hard alone, in any "
                           "case, or by its number)");
  return 0;
}

void ImportedQuestion::AddWrong(std::string_view text, TextFormat format, int textLine) {
  if (++wrongCount <= KeptWrongAnswers) wrong.push_back(Text(text, format, textLine, "a wrong answer"));
}

void ImportedFile::Take(const ImportedQuestion& imported) {
  const int level = LevelOf(imported);
  if (level == 0) return;
  for (const LineNote& fault : imported.faults) Fault(fault.line, fault.message);
  for (const LineNote& warning : imported.warnings) Warning(warning.line, warning.message);
  if (!imported.droppedMarkup.empty()) {
    Warning(imported.line, "markup dropped for the plain text the drill shows: " + WordList(imported.droppedMarkup));
  }
  std::vector<ImportedText> wrong = imported.wrong;
  CheckWrongAnswers(wrong, imported.wrongCount, imported.line, source_.name, options_, diagnostics_);

  SourceQuestion question;
  question.line = imported.line;
  QuestionBuilder builder(source_.name, diagnostics_);
  builder.Field(imported.question, QuestionText, question);
  builder.Field(imported.answer, CorrectAnswer, question);
  for (std::size_t k = 0; k < wrong.size() && k < 2; ++k) {
    builder.Field(wrong[k], FirstWrongAnswer + static_cast<int>(k), question);
  }
  if (imported.hint.text.empty() && !imported.hint.faulty) {
    Fault(imported.line, std::string("the question has no hint: give it ") + words_.hint);
  } else {
    builder.Field(imported.hint, Hint, question);
  }
  read_.levels[level - 1].push_back(std::move(question));
}

std::string LastCategoryPart(std::string_view category) {
  std::size_t start = 0;
  for (std::size_t at = category.find('/'); at != std::string_view::npos; at = category.find('/', at + 1)) {
    if (at + 1 < category.size() && category[at + 1] == '/') {
      ++at;
      continue;
    }
    start = at + 1;
  }
  std::string part;
  for (std::size_t at = start; at < category.size(); ++at) {
    part += category[at];
    if (category[at] == '/' && at + 1 < category.size() && category[at + 1] == '/') ++at;
  }
  const std::size_t first = part.find_first_not_of(' ');
  return first == std::string::npos ? "" : part.substr(first, part.find_last_not_of(' ') + 1 - first);
}
