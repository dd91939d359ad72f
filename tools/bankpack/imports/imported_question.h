// A multiple-choice question as a teacher's GIFT, Moodle XML or CSV file
// gives it, and the checks every such file shares on its way to a bank
// question: its level, two wrong answers, a hint, one line per answer, and
// the bank's characters and lengths.
#pragma once

#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "bankpack/imports/markup_text.h"
#include "bankpack/model/diagnostic.h"
#include "bankpack/sources/source_kinds.h"

struct ImportedText {
  std::string text;  // UTF-8 plain text, '\n' for each line break
  int line = 0;
  bool faulty = false;  // it holds what the drill cannot show, or could not be read whole
};

struct LineNote {
  int line = 0;
  std::string message;
};

struct ImportedQuestion {
  int line = 0;
  std::string level;  // what the file says of the question's level; "" for nothing
  ImportedText question, answer, hint;
  std::vector<ImportedText> wrong;  // the first few in the file's order, as many as a warning names
  std::size_t wrongCount = 0;       // all of them
  std::vector<std::string> droppedMarkup;  // for the question's one warning
  std::vector<LineNote> faults, warnings;  // found on the way, for the question's file

  // The text as plain text, what its markup loses noted for the warning and
  // what cannot be shown a fault. `what` names it: "the question".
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
};

// A teacher's file as it is read: where its questions go, and what is
// said of them.
class ImportedFile {
 public:
  // `level` is the one the file's name gives, 0 for none.
  ImportedFile(const SourceFile& source, int level, const SourceOptions& options, const ImportWords& words,
               Diagnostics& diagnostics)
      : source_(source), level_(level), options_(options), words_(words), diagnostics_(diagnostics) {}

  // Checks the question and adds it to its level (or, when its level
  // cannot be told, reports that and drops it).
  void Take(const ImportedQuestion& question);
  // `what` is the question's type: "a matching question".
  void Skip(int line, std::string what) { diagnostics_.Skip(source_.name, line, std::move(what)); }
  void Fault(int line, std::string message) { diagnostics_.Fault(source_.name, line, std::move(message)); }
  void Warning(int line, std::string message) { diagnostics_.Warning(source_.name, line, std::move(message)); }
  // A fault that ends the reading, so that the levels may rightly be empty.
  void Stop(int line, std::string message) {
    Fault(line, std::move(message));
    read_.stopped = true;
  }

  const std::string& Text() const { return source_.text; }
  FileQuestions Questions() { return std::move(read_); }

 private:
  int LevelOf(const ImportedQuestion& question);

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
