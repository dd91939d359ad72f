/*
 * Gathers the questions of all source files under their levels, in the order the sources are
 * given. A level may be spread over several files, so its question count is checked only once
 * every file has been read.
 */
#include "bankpack/bank_sources.h"

#include <utility>

#include "bankpack/source_formats.h"

namespace {

std::size_t QuestionCount(const std::vector<LevelPart>& parts) {
  std::size_t count = 0;
  for (const LevelPart& part : parts) count += part.questions.size();
  return count;
}

// The fault names the first question beyond the limit.
void CheckQuestionCount(const std::vector<LevelPart>& parts, Diagnostics& diagnostics) {
  const std::size_t count = QuestionCount(parts);
  // A level with no files at all passes without a fault, and the test for it also guards the
  // front() below.
  if (count == 0 && !parts.empty()) {
    diagnostics.Fault(parts.front().file, 1, "the level holds no questions; it needs at least one");
  }
  if (count <= MaxQuestionsPerLevel) return;
  std::size_t before = 0;
  for (const LevelPart& part : parts) {
    // With a limit of 10 and parts of 6 and 7 questions, the second part crosses it, and index 10
    // - 6 = 4 there is the eleventh question.
    if (before + part.questions.size() > MaxQuestionsPerLevel) {
      diagnostics.Fault(part.file, part.questions[MaxQuestionsPerLevel - before].line,
                        "the level holds " + std::to_string(count) + " questions, more than " +
                            std::to_string(MaxQuestionsPerLevel));
      return;
    }
    before += part.questions.size();
  }
}

}  // namespace

BankLevels ReadBankSources(const std::vector<PlacedSource>& sources, Diagnostics& diagnostics) {
  BankLevels levels;
  for (const PlacedSource& source : sources) {
    FileQuestions read = ReadSourceQuestions(source.file, source.level, diagnostics);
    for (int level = 0; level < LevelCount; ++level) {
      // Source levels count from 1, the array from 0. A file without questions is still added, so
      // that an empty level has a file to name.
      if (level + 1 == source.level) levels[level].push_back({source.file.name, std::move(read.levels[level])});
    }
  }
  for (int level = 0; level < LevelCount; ++level) CheckQuestionCount(levels[level], diagnostics);
  return levels;
}
