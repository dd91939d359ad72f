#include "bankpack/imports/imported_question.h"

#include <algorithm>
#include <optional>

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

// The lines a warning names; the report names them all.
constexpr std::size_t NamedLines = 10;

// Why a question does not fit: the reason it is counted under, and what
// its skipped line says.
struct Misfit {
  SkipReason reason;
  LineNote note;
};

// What keeps a question of `count` wrong answers from being taken.
std::optional<Misfit> WrongAnswersMisfit(std::size_t count, int line, const SourceOptions& options) {
  if (count < 2) {
    return Misfit{SkipReason::FewChoices,
                  {line, "the question has " + Count(count, "wrong answer") + "; the drill needs two"}};
  }
  if (count == 2 || options.firstTwoWrong) return std::nullopt;
  return Misfit{SkipReason::MoreWrong,
                {line, "the question has " + Count(count, "wrong answer") +
                           " and the drill takes two: keep two, or give --two-wrong first to take the first two"}};
}

// What of the question's credit keeps the bank from taking it.
std::vector<Misfit> AnswerMisfits(const ImportedQuestion& question, const ImportWords& words) {
  std::vector<Misfit> misfits;
  const auto misfit = [&](SkipReason reason, std::string message) {
    misfits.push_back({reason, {question.line, std::move(message)}});
  };
  if (question.partialCredit) {
    misfit(SkipReason::PartialCredit, "an answer has partial credit, and the drill's answers are right or wrong");
  }
  if (question.rightCount > 1) {
    misfit(SkipReason::SeveralRight,
           "the question has " + std::to_string(question.rightCount) + " right answers; the drill takes one");
  }
  if (question.rightCount == 0) {
    misfit(SkipReason::NoRight, std::string("the question has no right answer: ") + words.right);
  }
  return misfits;
}

// The warning that names the wrong answers --two-wrong first drops.
std::string DroppedWrongAnswers(const std::vector<ImportedText>& wrong, std::size_t count) {
  std::vector<std::string> dropped;
  for (std::size_t k = 2; k < wrong.size(); ++k) dropped.push_back(QuotedText(wrong[k].text));
  if (count > wrong.size()) dropped.push_back(std::to_string(count - wrong.size()) + " more");
  return "the question has " + Count(count, "wrong answer") + "; --two-wrong first keeps the first two and drops " +
         WordList(dropped);
}

// "the hint holds an image ... (line 16)"; `at` is the question's line.
std::string AtItsLine(const LineNote& note, int at) {
  return note.line == at ? note.message : note.message + " (line " + std::to_string(note.line) + ")";
}

// A bank question of the imported texts, and what of them the drill cannot show.
class QuestionBuilder {
 public:
  // The text in the bank's bytes, its line breaks as the line-break markup.
  // A text the file lacks (no right answer marked) stays missing.
  void Field(const ImportedText& imported, int field, SourceText& text) {
    for (const LineNote& note : imported.unshowable) unshowable_.push_back(note);
    if (imported.line == 0 || !imported.unshowable.empty()) return;
    text.line = imported.line;
    const bool laidOut = field == QuestionText || field == Hint;
    if (!laidOut && imported.text.find('\n') != std::string::npos) {
      Unshowable(imported.line, std::string("the ") + FieldName(field) + " runs over several lines; an answer is one line");
      return;
    }
    std::size_t start = 0;
    for (bool first = true; start <= imported.text.size(); first = false) {
      const std::size_t end = std::min(imported.text.find('\n', start), imported.text.size());
      const std::string line = BankLine(imported.text.substr(start, end - start), imported.line, field);
      text.text += first ? line : LineBreakMarkup(line);
      start = end + 1;
    }
    if (const std::optional<std::string> fault = TextLengthFault(text.text, field)) Unshowable(imported.line, *fault);
  }

  const std::vector<LineNote>& UnshowableTexts() const { return unshowable_; }

 private:
  std::string BankLine(const std::string& utf8, int line, int field) {
    BankCharacters characters = ToBankCharacters(utf8);
    const std::string what = std::string("the ") + FieldName(field) + ": ";
    if (characters.invalidUtf8) Unshowable(line, what + "not valid UTF-8");
    // Where it stands in the text as the drill would show it: the markup
    // read, the source's own columns are gone.
    for (const RefusedCharacter& refused : characters.refused) {
      Unshowable(line, what + "character " + std::to_string(refused.index + 1) + ": " + refused.reason);
    }
    return std::move(characters.bytes);
  }

  void Unshowable(int line, std::string message) { unshowable_.push_back({line, std::move(message)}); }

  std::vector<LineNote> unshowable_;
};

}  // namespace

bool ReadsAsBlank(std::string_view text, TextFormat format) {
  return text.size() <= LongestReadText && PlainTextOf(text, format).text.empty();
}

ImportedText ImportedQuestion::Text(std::string_view text, TextFormat format, int textLine, const std::string& what) {
  if (text.size() > LongestReadText) {
    return {"", textLine, {{textLine, what + " is " + std::to_string(text.size()) + " bytes long, far more than the " +
                                          std::to_string(MaxTextLength) + " characters a text may have"}}};
  }
  PlainText plain = PlainTextOf(text, format);
  for (const std::string& markup : plain.dropped) NoteDropped(droppedMarkup, markup);
  std::vector<LineNote> unshowable;
  for (const std::string& refused : plain.refused) {
    unshowable.push_back({textLine, what + " holds " + refused + ", which the drill cannot show"});
  }
  if (plain.unread) faults.push_back({textLine, what + " is " + *plain.unread + ", more than the packer reads"});
  if (plain.rawTag) {
    warnings.push_back({textLine, what + " holds " + QuotedText(*plain.rawTag) +
                                      ", an HTML tag in a plain text; the student sees it as written"});
  }
  return {std::move(plain.text), textLine, std::move(unshowable)};
}

// The question's level, or 0 after the fault that says why it cannot be told.
int ImportedFile::LevelOf(const ImportedQuestion& question) {
  const int told = question.level.empty() ? 0 : LevelNamedByCategory(question.level);
  if (told > 0 && level_ > 0 && told != level_) {
    Fault(question.line, std::string(words_.level) + " " + QuotedText(question.level) + " names " + LevelLabel(told) +
                             ", but the file's name names " + LevelLabel(level_));
    return 0;
  }
  if (told > 0) return told;
  if (level_ > 0) return level_;
  std::string why = question.level.empty()
                        ? std::string(words_.noLevel)
                        : std::string(words_.level) + " " + QuotedText(question.level) + " names none";
  Fault(question.line, "the question's level cannot be told: the file's name names none, and " + why +
                           " (a level is named by tri, eas, med, har, trivial, easy, medium or hard alone, in any "
                           "case, or by its number)");
  return 0;
}

void ImportedQuestion::AddWrong(std::string_view text, TextFormat format, int textLine) {
  if (++wrongCount <= KeptWrongAnswers) wrong.push_back(Text(text, format, textLine, "a wrong answer"));
}

void ImportedFile::Take(const ImportedQuestion& imported) {
  for (const LineNote& fault : imported.faults) Fault(fault.line, fault.message);
  // Said whatever becomes of the question: a mistyped ~ may be why it is skipped.
  for (const LineNote& warning : imported.warnings) Warning(warning.line, warning.message);
  std::vector<Misfit> misfits = AnswerMisfits(imported, words_);
  const std::optional<Misfit> wrongAnswers = WrongAnswersMisfit(imported.wrongCount, imported.line, options_);
  if (wrongAnswers && wrongAnswers->reason == SkipReason::FewChoices) misfits.push_back(*wrongAnswers);

  SourceQuestion question;
  question.line = imported.line;
  QuestionBuilder builder;
  builder.Field(imported.question, QuestionText, question.fields[QuestionText]);
  builder.Field(imported.answer, CorrectAnswer, question.fields[CorrectAnswer]);
  // Those --two-wrong first drops are not looked at; the others beyond two
  // are, for the teacher who keeps two of them.
  const std::size_t looked = options_.firstTwoWrong ? std::min<std::size_t>(2, imported.wrong.size())
                                                    : imported.wrong.size();
  for (std::size_t k = 0; k < looked; ++k) {
    SourceText beyondTwo;
    builder.Field(imported.wrong[k], k == 0 ? FirstWrongAnswer : SecondWrongAnswer,
                  k < 2 ? question.fields[FirstWrongAnswer + static_cast<int>(k)] : beyondTwo);
  }
  if (imported.hint.text.empty() && imported.hint.unshowable.empty()) {
    question.fields[Hint] = {std::string(MadeHint), imported.line};
    question.hintMade = true;
  } else {
    builder.Field(imported.hint, Hint, question.fields[Hint]);
  }
  for (const LineNote& note : builder.UnshowableTexts()) misfits.push_back({SkipReason::CannotBeShown, note});
  // Last, so that a question counted under it is one --two-wrong first would take.
  if (wrongAnswers && wrongAnswers->reason == SkipReason::MoreWrong) misfits.push_back(*wrongAnswers);

  if (misfits.empty()) return Add(imported, std::move(question));
  std::string reasons;
  for (const Misfit& m : misfits) reasons += (reasons.empty() ? "" : "; ") + AtItsLine(m.note, imported.line);
  diagnostics_.Skip(source_.name, imported.line, misfits.front().reason, std::move(reasons));
}

void ImportedFile::Add(const ImportedQuestion& imported, SourceQuestion question) {
  const int level = LevelOf(imported);
  if (level == 0) return;
  if (!imported.droppedMarkup.empty()) {
    Warning(imported.line, "markup dropped for the plain text the drill shows: " + WordList(imported.droppedMarkup));
  }
  if (imported.wrongCount > 2) Warning(imported.line, DroppedWrongAnswers(imported.wrong, imported.wrongCount));
  ImportTally& tally = diagnostics_.Tally(source_.name);
  ++tally.taken;
  if (question.hintMade) tally.hintsMade.push_back(question.line);
  read_.levels[level - 1].push_back(std::move(question));
}

FileQuestions ImportedFile::Questions() {
  const std::vector<int>& lines = diagnostics_.Tally(source_.name).hintsMade;
  if (!lines.empty()) {
    std::vector<std::string> named;
    for (std::size_t k = 0; k < lines.size() && k < NamedLines; ++k) named.push_back(std::to_string(lines[k]));
    if (lines.size() > NamedLines) named.push_back(std::to_string(lines.size() - NamedLines) + " more");
    const std::string shown = QuotedText(std::string(MadeHint));
    // One question is the warning's own line.
    Warning(lines.front(), lines.size() == 1
                               ? "the question has no hint, so it shows " + shown + "; give it " + words_.hint
                               : Count(lines.size(), "question") + " have no hint, so each shows " + shown +
                                     " (lines " + WordList(named) + "); give each " + words_.hint);
  }
  return std::move(read_);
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
