#include "bankpack/source_formats.h"

FileQuestions ReadSourceQuestions(const SourceFile& source, int level, Diagnostics& diagnostics) {
  FileQuestions questions;
  questions.levels[level - 1] = ParseSource(source, diagnostics);
  return questions;
}
