/*
 * Reads GIFT in blocks, the runs of lines between blank lines. Read gathers each block into a
 * GiftBlock, which resolves the escapes and remembers which characters were escaped; from there on
 * everything is a Span of that block, and markup is looked for with its Find methods, which pass
 * over escaped characters. ReadBlock takes off the category and the title and finds the braces,
 * ReadQuestion passes over the question types that the bank has no place for, and ReadAnswers
 * fills in the rest. The category is kept from block to block, so blocks must be read in file
 * order.
 */
#include "bankpack/imports/gift_reader.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "bankpack/imports/imported_question.h"
#include "console/utf8.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// Holds the line break too, since a block's lines are joined with it.
constexpr std::string_view Blanks = " \t\n";
// A backslash before any of these, a backslash or n is an escape; before anything else it stays as
// text, so \d keeps both characters.
constexpr std::string_view Escapable = "~=#{}:";

const ImportWords GiftWords = {"the category's last part", "no $CATEGORY: line before it names one",
                               "general feedback (####) or feedback on its right answer (=answer#feedback)",
                               "mark one with ="};

// A span of a block: [begin, end).
struct Span {
  // Positions count in the block's text with escapes resolved, not in the file's, and mean nothing
  // for another block.
  std::size_t begin = 0;
  std::size_t end = 0;
  bool Empty() const { return begin >= end; }
};

// A question's lines joined, its escapes resolved: each character knows
// whether it was escaped (so it is text, never markup) and its line.
class GiftBlock {
 public:
  void AddLine(std::string_view line, int number) {
    // The joining line break is unescaped, so it can be found as a line's end and trimmed as a
    // blank. It carries the number of the line it leads to.
    if (!text_.empty()) Add('\n', false, number);
    for (std::size_t at = 0; at < line.size(); ++at) {
      // The \0 stands for the line's end and is no escapable character, so a backslash at the end
      // of a line stays as text.
      const char next = at + 1 < line.size() ? line[at + 1] : '\0';
      if (line[at] == '\\' && (next == '\\' || next == 'n' || Escapable.find(next) != std::string_view::npos)) {
        // An escaped n becomes a line break marked as escaped: Trimmed keeps it, and a search for
        // line ends passes over it.
        Add(next == 'n' ? '\n' : next, true, number);
        // Steps over the second character, so that in \\n the second backslash does not start an
        // escape of its own: the result is a backslash and an n.
        ++at;
      } else {
        Add(line[at], false, number);
      }
    }
  }
  bool Empty() const { return text_.empty(); }
  Span All() const { return {0, text_.size()}; }
  // A position at or past the end counts as the last character's. The block must not be empty, as
  // size() - 1 would wrap.
  int LineAt(std::size_t at) const { return lines_[std::min(at, lines_.size() - 1)]; }

  // The first unescaped `markup` within the span, or span.end.
  std::size_t Find(std::string_view markup, Span span) const {
    // The markup must lie wholly within the span, so one that runs over its end does not count.
    for (std::size_t at = span.begin; at + markup.size() <= span.end; ++at) {
      // One escaped character is enough to make it text: a colon followed by an escaped colon is
      // no ::.
      if (text_.compare(at, markup.size(), markup) == 0 && Unescaped(at, markup.size())) return at;
    }
    return span.end;
  }
  // The first unescaped one of `characters` within the span, or span.end.
  std::size_t FindAny(std::string_view characters, Span span) const {
    for (std::size_t at = span.begin; at < span.end; ++at) {
      if (!escaped_[at] && characters.find(text_[at]) != std::string_view::npos) return at;
    }
    return span.end;
  }
  bool Holds(std::string_view markup, Span span) const { return Find(markup, span) != span.end; }

  Span Trimmed(Span span) const {
    // Escaped characters stop the trimming, so a line break written as \n at either end of a text
    // is kept.
    while (span.begin < span.end && Blanks.find(text_[span.begin]) != std::string_view::npos && !escaped_[span.begin]) {
      ++span.begin;
    }
    while (span.end > span.begin && Blanks.find(text_[span.end - 1]) != std::string_view::npos && !escaped_[span.end - 1]) {
      --span.end;
    }
    return span;
  }
  // The span's begin must not lie beyond its end: the unsigned difference would wrap and the view
  // would run on to the end of the block.
  std::string_view Text(Span span) const { return std::string_view(text_).substr(span.begin, span.end - span.begin); }
  bool StartsWith(Span span, std::string_view markup) const {
    // The search is cut to the markup's own length, so it can match at the span's begin or not at
    // all.
    return span.begin + markup.size() <= span.end && Find(markup, {span.begin, span.begin + markup.size()}) == span.begin;
  }

 private:
  // The three members grow together, one entry for each byte, so one position serves for all of
  // them.
  void Add(char c, bool escaped, int line) {
    text_ += c;
    escaped_.push_back(escaped);
    lines_.push_back(line);
  }
  bool Unescaped(std::size_t at, std::size_t length) const {
    for (std::size_t k = at; k < at + length; ++k) {
      if (escaped_[k]) return false;
    }
    return true;
  }

  std::string text_;
  std::vector<bool> escaped_;
  std::vector<int> lines_;
};

// A text's format marker, [html] and the like, and the text after it.
struct FormattedSpan {
  Span span;
  TextFormat format;
  bool marked = false;
};

FormattedSpan WithFormat(const GiftBlock& block, Span span, TextFormat otherwise) {
  // Blanks before the marker go, but those after it stay, so indentation written behind [plain] is
  // kept.
  span = block.Trimmed(span);
  const std::string_view text = block.Text(span);
  const struct {
    std::string_view marker;
    TextFormat format;
  } markers[] = {{"[html]", TextFormat::Html}, {"[markdown]", TextFormat::Markdown},
                 {"[moodle]", TextFormat::Plain}, {"[plain]", TextFormat::Plain}};
  for (const auto& [marker, format] : markers) {
    // Comparing the bare text is enough here: [ is not escapable, so a marker cannot have been
    // escaped.
    if (text.starts_with(marker)) return {{span.begin + marker.size(), span.end}, format, true};
  }
  return {span, otherwise, false};
}

struct GiftAnswer {
  Span text;
  Span feedback;  // empty when it has none
  bool right = false;
  bool partial = false;  // of partial credit
};

// "%50%", "%-33.3%" and the like at an answer's start: whether it is full
// credit or partial (more than none, less than full; a negative one is a
// wrong answer's penalty), and where the answer's text begins.
struct Credit {
  bool full = false;
  bool partial = false;
  std::size_t textStart = 0;
};

std::optional<Credit> CreditOf(std::string_view text) {
  std::size_t at = 1;
  if (!text.starts_with('%')) return std::nullopt;
  // Minus signs are passed over; signs is 1 exactly when there are none, which full and partial
  // credit both require.
  const std::size_t signs = text.find_first_not_of('-', at);
  if (signs == std::string_view::npos) return std::nullopt;
  at = signs;
  const std::size_t digits = std::min(text.find_first_not_of("0123456789", at), text.size());
  // Without a digit right here it is no weight, and the % belongs to the answer's text. The same
  // holds below when no closing % follows.
  if (digits == at) return std::nullopt;
  const std::string_view whole = text.substr(at, digits - at);
  at = digits;
  if (at < text.size() && text[at] == '.') at = std::min(text.find_first_not_of("0123456789", at + 1), text.size());
  if (at >= text.size() || text[at] != '%') return std::nullopt;
  // Leading zeros do not count, so %050% is two digits and partial.
  const std::size_t significant = std::min(whole.find_first_not_of('0'), whole.size());
  // Three digits or more after the zeros are at least 100. For %100% that makes it full; for
  // %99.9% the whole part is 99, so it is partial; %0% is neither, as no digit but 0 is in it.
  const bool full = signs == 1 && (whole.size() - significant > 2 || whole.substr(significant) == "100");
  const bool some = text.substr(signs, at - signs).find_first_not_of("0.") != std::string_view::npos;
  return Credit{full, signs == 1 && some && !full, at + 1};
}

// An answer's text and feedback. A weight decides whether it is right
// (full credit) and is no part of its text; without one, =answer is right.
GiftAnswer AnswerOf(const GiftBlock& block, Span span, bool right) {
  const std::size_t hash = block.Find("#", span);
  // Without a # the hash is the span's end, and the min keeps the feedback empty instead of
  // starting it beyond the span.
  GiftAnswer answer{block.Trimmed({span.begin, hash}), block.Trimmed({std::min(hash + 1, span.end), span.end}), right};
  if (const std::optional<Credit> credit = CreditOf(block.Text(answer.text))) {
    // The weight overrides the marker: ~%100%x is right and =%50%x is not.
    answer.right = credit->full;
    answer.partial = credit->partial;
    // Moves the text past the weight, so that WithFormat can find a format marker written after
    // it.
    answer.text.begin += credit->textStart;
  }
  return answer;
}

// The answers between the braces, each starting at its = or ~, up to the
// general feedback (####).
std::vector<GiftAnswer> AnswersOf(const GiftBlock& block, Span answers) {
  std::vector<GiftAnswer> list;
  // Found first so that an = or ~ in the general feedback starts no answer, and its # signs are
  // not read as the last answer's feedback.
  const std::size_t general = block.Find("####", answers);
  for (std::size_t at = block.FindAny("~=", {answers.begin, general}); at < general;) {
    // Each answer runs to the next marker or to the general feedback; the latter ends the loop.
    const std::size_t end = block.FindAny("~=", {at + 1, general});
    list.push_back(AnswerOf(block, {at + 1, end}, block.Text({at, at + 1}) == "="));
    at = end;
  }
  return list;
}

class GiftReader {
 public:
  GiftReader(const SourceFile& source, int level, const SourceOptions& options, Diagnostics& diagnostics)
      : file_(source, level, options, GiftWords, diagnostics) {}

  FileQuestions Read() {
    std::string_view text = file_.Text();
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    if (!AllUtf8(text)) return file_.Questions();
    GiftBlock block;
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = std::min(text.find('\n', start), text.size());
      std::string_view line = text.substr(start, end - start);
      // For a last line without a line break this goes one beyond the text, which ends the loop.
      start = end + 1;
      ++number;
      // The \r counts as blank, so an empty line in a file with CRLF line ends closes a block too.
      const std::size_t first = line.find_first_not_of(" \t\r");
      if (first == std::string_view::npos) {
        // Several blank lines in a row do no harm, as ReadBlock returns at once for an empty
        // block.
        ReadBlock(block);
        block = GiftBlock();
        continue;
      }
      line = line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
      // A comment line is left out without closing the block. It has been counted in number, so
      // the lines after it keep their true numbers.
      if (!line.starts_with("//")) block.AddLine(line, number);
    }
    // The last block need not be followed by a blank line.
    ReadBlock(block);
    return file_.Questions();
  }

 private:
  // A file in another encoding is one fault, at its first line that is not UTF-8.
  bool AllUtf8(std::string_view text) {
    int line = 1;
    for (std::size_t at = 0, column = 1; at < text.size(); ++column) {
      const Utf8Char next = NextUtf8Char(text, at);
      if (!next.valid) {
        file_.Stop(line, "column " + std::to_string(column) + ": not valid UTF-8; save the file as UTF-8");
        return false;
      }
      // Set to 0 because the loop's step makes it 1 for the next line's first character.
      if (next.codePoint == '\n') ++line, column = 0;
      at += next.length;
    }
    return true;
  }

  void ReadBlock(const GiftBlock& block) {
    if (block.Empty()) return;
    Span rest = block.All();
    if (block.StartsWith(rest, "$CATEGORY:")) {
      const std::size_t lineEnd = block.Find("\n", rest);
      // The 10 is the length of "$CATEGORY:". The category holds for every later block until
      // another one replaces it.
      category_ = LastCategoryPart(block.Text(block.Trimmed({rest.begin + 10, lineEnd})));
      rest = block.Trimmed({lineEnd, rest.end});
      // A category alone in its block is complete; otherwise the same block goes on with a
      // question right below it.
      if (rest.Empty()) return;
    }
    const int line = block.LineAt(rest.begin);
    if (block.StartsWith(rest, "::")) {
      // Starts behind the opening ::, which would otherwise be found as its own closing one.
      const std::size_t close = block.Find("::", {rest.begin + 2, rest.end});
      if (close == rest.end) return Fault(line, "the question's title has no closing ::");
      rest.begin = close + 2;
    }
    const std::size_t open = block.Find("{", rest);
    if (open == rest.end) return Skip(line, "a description (no answers)");
    const std::size_t close = block.Find("}", {open + 1, rest.end});
    if (close == rest.end) return Fault(block.LineAt(open), "the { of the answers has no closing }");
    // Read as one question, a second set would reach the student as raw markup.
    const std::size_t second = block.Find("{", {close + 1, rest.end});
    if (second != rest.end) {
      return Fault(block.LineAt(second), "a second answer set: is a blank line missing between two questions?");
    }
    ReadQuestion(block, line, {rest.begin, open}, block.Trimmed({open + 1, close}), {close + 1, rest.end});
  }

  void ReadQuestion(const GiftBlock& block, int line, Span before, Span answers, Span after) {
    // The order of these tests matters: a leading # is checked before the answers are searched for
    // = and ~, and matching before short answer, which also uses =.
    if (answers.Empty()) return Skip(line, "an essay question");
    if (block.StartsWith(answers, "#")) return Skip(line, "a numerical question");
    if (!block.Holds("~", answers)) {
      if (block.Holds("=", answers) && block.Holds("->", answers)) return Skip(line, "a matching question");
      // Cut at the #, so that T with feedback behind it is still seen as true/false.
      const std::string_view choice = block.Text(block.Trimmed({answers.begin, block.Find("#", answers)}));
      for (std::string_view truth : {"T", "TRUE", "F", "FALSE"}) {
        if (choice == truth) return Skip(line, "a true/false question");
      }
      return Skip(line, "a short-answer question");
    }
    // Without an = answer, only one of full credit makes it single-answer.
    const std::vector<GiftAnswer> list = AnswersOf(block, answers);
    // So ~%50%a ~%50%b is skipped as multiple-answer, while ~%100%a ~b ~c is read with a as its
    // right answer.
    if (!block.Holds("=", answers) &&
        std::none_of(list.begin(), list.end(), [](const GiftAnswer& answer) { return answer.right; })) {
      return Skip(line, "a multiple-answer question");
    }

    ImportedQuestion question;
    question.line = line;
    question.level = category_;
    const FormattedSpan text = WithFormat(block, before, TextFormat::Plain);
    std::string questionText(block.Text(text.span));
    // A question with text after its answers asks for the missing word.
    if (!block.Trimmed(after).Empty()) {
      // Takes the text up to the brace, not the trimmed end, so the blanks around the gap survive:
      // "The {=cat ~dog} sat" becomes "The _____ sat". It begins at the trimmed span, which leaves
      // out a format marker.
      questionText = std::string(block.Text({text.span.begin, before.end})) + "_____" + std::string(block.Text(after));
    }
    question.question = question.Text(questionText, text.format, line, "the question");
    ReadAnswers(block, answers, list, text.format, question);
    file_.Take(question);
  }

  void ReadAnswers(const GiftBlock& block, Span answers, const std::vector<GiftAnswer>& list, TextFormat format,
                   ImportedQuestion& question) {
    const std::size_t general = block.Find("####", answers);
    const std::size_t first = block.FindAny("~=", {answers.begin, general});
    const Span leading = block.Trimmed({answers.begin, first});
    if (!leading.Empty()) {
      // The fault does not end the reading, so further faults of the same question are found in
      // one go.
      question.faults.push_back({block.LineAt(leading.begin), QuotedText(block.Text(leading)) +
                                                                   " stands before the first answer; each answer "
                                                                   "starts with = or ~"});
    }
    WarnOfDashes(block, {first, general}, question);
    Span rightFeedback;
    int rightCount = 0;
    for (const GiftAnswer& answer : list) {
      // An answer without a marker of its own has the question's format.
      const FormattedSpan text = WithFormat(block, answer.text, format);
      const int line = block.LineAt(answer.text.begin);
      question.partialCredit = question.partialCredit || answer.partial;
      if (!answer.right) {
        // An answer of partial or negative credit counts as wrong here; partialCredit records that
        // there was a partial one.
        question.AddWrong(block.Text(text.span), text.format, line);
      } else if (++rightCount == 1) {
        rightFeedback = answer.feedback;
        question.answer = question.Text(block.Text(text.span), text.format, line, "the correct answer");
      }
    }
    question.rightCount = rightCount;
    // Without a general feedback, general is already the end of the answers, and the min keeps the
    // span empty.
    const Span generalFeedback = block.Trimmed({std::min(general + 4, answers.end), answers.end});
    // The general feedback wins; the right answer's feedback is the hint only when there is none.
    const Span hint = !generalFeedback.Empty() ? generalFeedback : rightFeedback;
    if (!hint.Empty()) {
      const FormattedSpan text = WithFormat(block, hint, format);
      question.hint = question.Text(block.Text(text.span), text.format, block.LineAt(hint.begin), "the hint");
    }
  }

  // A line of the answers that starts with - is most likely a mistyped ~;
  // as written it is part of the answer before it.
  void WarnOfDashes(const GiftBlock& block, Span answers, ImportedQuestion& question) {
    // Starts behind the first line break, since the span itself begins at an answer's marker. Of
    // the lines =4, ~5 and - 6 the third is reported, and it stays in the text of the answer 5.
    for (std::size_t end = block.Find("\n", answers); end < answers.end;) {
      const std::size_t start = end + 1;
      end = block.Find("\n", {start, answers.end});
      const Span line = block.Trimmed({start, end});
      if (block.StartsWith(line, "-")) {
        question.warnings.push_back({block.LineAt(line.begin),
                                     "the answer line \"" + std::string(block.Text(line)) +
                                         "\" starts with -, which marks no answer: is it a mistyped ~? It is read as "
                                         "part of the answer before it"});
      }
    }
  }

  void Fault(int line, std::string message) { file_.Fault(line, std::move(message)); }
  void Skip(int line, std::string what) { file_.SkipType(line, std::move(what)); }

  ImportedFile file_;
  // Empty until the first category line, so questions before it name no level.
  std::string category_;
};

}  // namespace

FileQuestions ReadGift(const SourceFile& source, int level, const SourceOptions& options, Diagnostics& diagnostics) {
  return GiftReader(source, level, options, diagnostics).Read();
}
