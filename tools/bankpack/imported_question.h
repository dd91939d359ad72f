// A multiple-choice question as a teacher's GIFT, Moodle XML or CSV file
// gives it, and the checks every such file shares on its way to a bank
// question: its level, two wrong answers, a hint, one line per answer, and
// the bank's characters and lengths.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bankpack/diagnostic.h"
#include "bankpack/markup_text.h"
#include "bankpack/source_formats.h"

struct ImportedText {
  std::string text;  // UTF-8 plain text, '\n' for each line break
  int line = 0;
  bool faulty = false;  // it holds what the drill cannot show
};

struct LineNote {
  int line = 0;
  std::string message;
};

struct ImportedQuestion {
  int line = 0;
  std::string level;  // what the file says of the question's level; "" for nothing
  ImportedText question, answer, hint;
  std::vector<ImportedText> wrong;  // in the file's order
  std::vector<std::string> droppedMarkup;  // for the question's one warning
  std::vector<LineNote> faults, warnings;  // found on the way, for the question's file

  // The text as plain text, what its markup loses noted for the warning and
  // what cannot be shown a fault. `what` names it: "the question".
  ImportedText Text(std::string_view text, TextFormat format, int line, const std::string& what);
};

// How a format's messages name its parts.
struct ImportWords {
  const char* level;    // what names a level: "the category's last part"
  const char* noLevel;  // why a question may have none: "no $CATEGORY: line before it names one"
  const char* hint;     // where a hint is written: "general feedback (####)"
};

// Checks the question and adds it to its level (or, when its level cannot
// be told, reports that and drops it). `fileLevel` is the one the file's
// name gives, 0 for none.
void TakeImportedQuestion(const ImportedQuestion& question, const std::string& file, int fileLevel,
                          const SourceOptions& options, const ImportWords& words, FileQuestions& into,
                          Diagnostics& diagnostics);

// A category path's last part: "tri" of "$course$/physics/tri". A doubled
// slash is a slash in a name, as the platform writes it.
std::string LastCategoryPart(std::string_view category);
