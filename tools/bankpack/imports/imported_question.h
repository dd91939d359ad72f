// A multiple-choice question as a teacher's GIFT, Moodle XML or CSV file
// gives it, and the checks every such file shares on its way to a bank
// question: one right answer and two wrong, no partial credit, texts the
// drill can show in the bank's characters and lengths, and its level. A
// question that fails one is skipped with its reasons, since the file was
// written for a platform where it is fine; one without a hint is given the
// made one.
#pragma once

#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "bankpack/imports/markup_text.h"
#include "bankpack/model/diagnostic.h"
#include "bankpack/sources/source_kinds.h"

// The hint of a question whose file gives it none: the same words for
// every such question, within a hint's length and one screen line.
constexpr std::string_view MadeHint = "No hint was written for this question.";

struct LineNote {
  int line = 0;
  std::string message;
};

struct ImportedText {
  std::string text;  // UTF-8 plain text, '\n' for each line break
  int line = 0;
  std::vector<LineNote> unshowable;  // what in it the drill cannot show
};

struct ImportedQuestion {
  int line = 0;
  std::string level;  // what the file says of the question's level; "" for nothing
  ImportedText question, answer, hint;
  std::vector<ImportedText> wrong;  // the first few in the file's order, as many as a warning names
  std::size_t wrongCount = 0;       // all of them
  int rightCount = 0;
  bool partialCredit = false;  // an answer is worth more than nothing and less than full marks
  std::vector<std::string> droppedMarkup;  // for the question's one warning
  std::vector<LineNote> faults;    // of the file itself, which stop it whatever becomes of the question
  std::vector<LineNote> warnings;  // said whether the question is taken or not

  // The text as plain text, what its markup loses noted for the warning and
  // what cannot be shown noted in it. `what` names it: "the question".
  ImportedText Text(std::string_view text, TextFormat format, int line, const std::string& what);
  // One more wrong answer, read as Text reads it while it is one of the few kept.
  void AddWrong(std::string_view text, TextFormat format, int line);
};

// Whether a text reads as nothing. One longer than Text reads is not
// blank, and its markup is not read, so a huge text costs only a glance.
bool ReadsAsBlank(std::string_view text, TextFormat format);

// How a format's messages name its parts.
struct ImportWords {
  const char* level;    // what names a level: "the category's last part"
  const char* noLevel;  // why a question may have none: "no $CATEGORY: line before it names one"
  const char* hint;     // where a hint is written: "general feedback (####)"
  const char* right;    // how the right answer is marked: "mark one with ="
};

// A teacher's file as it is read: where its questions go, and what is
// said of them.
class ImportedFile {
 public:
  // `level` is the one the file's name gives, 0 for none.
  ImportedFile(const SourceFile& source, int level, const SourceOptions& options, const ImportWords& words,
               Diagnostics& diagnostics)
      : source_(source), level_(level), options_(options), words_(words), diagnostics_(diagnostics) {
    diagnostics_.Tally(source_.name);
  }

  // Checks the question and adds it to its level, or skips it with the
  // reasons it does not fit (or, when its level cannot be told, reports
  // that and drops it).
  void Take(const ImportedQuestion& question);
  // A question of a type the drill does not ask: "a matching question".
  void SkipType(int line, std::string what) {
    diagnostics_.Skip(source_.name, line, SkipReason::OtherType, std::move(what));
  }
  void Fault(int line, std::string message) { diagnostics_.Fault(source_.name, line, std::move(message)); }
  void Warning(int line, std::string message) { diagnostics_.Warning(source_.name, line, std::move(message)); }
  // A fault that ends the reading, so that the levels may rightly be empty.
  void Stop(int line, std::string message) {
    Fault(line, std::move(message));
    read_.stopped = true;
  }

  const std::string& Text() const { return source_.text; }
  // What the file gave, once it has been read, after the one warning that
  // names its questions given the made hint.
  FileQuestions Questions();

 private:
  int LevelOf(const ImportedQuestion& question);
  // Gives the question to its level.
  void Add(const ImportedQuestion& imported, SourceQuestion question);

  const SourceFile& source_;
  int level_;
  const SourceOptions& options_;
  const ImportWords& words_;
  Diagnostics& diagnostics_;
  FileQuestions read_;
};

// A category path's last part: "tri" of "$course$/physics/tri". A doubled
// slash is a slash in a name, as the platform writes it.
std::string LastCategoryPart(std::string_view category);
