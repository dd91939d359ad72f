/*
 * Picks the reader by the file's name alone, never by its content; the bank's own format leaves
 * the switch and is parsed after it.
 */
#include "bankpack/imports/source_reading.h"

#include "bankpack/imports/csv_questions.h"
#include "bankpack/imports/gift_reader.h"
#include "bankpack/imports/moodle_xml_reader.h"
#include "bankpack/sources/native_source.h"

FileQuestions ReadSourceQuestions(const SourceFile& source, int level, const SourceOptions& options,
                                  Diagnostics& diagnostics) {
  switch (FormatOf(source.name)) {
    case SourceFormat::Gift:
      return ReadGift(source, level, options, diagnostics);
    case SourceFormat::MoodleXml:
      return ReadMoodleXml(source, level, options, diagnostics);
    case SourceFormat::Csv:
      return ReadCsv(source, level, options, diagnostics);
    case SourceFormat::Bank:
      break;
  }
  FileQuestions questions;
  // The level must be 1 to 4 here, as it gives the index: level 2 fills levels[1].
  questions.levels[level - 1] = ParseSource(source, diagnostics);
  return questions;
}
