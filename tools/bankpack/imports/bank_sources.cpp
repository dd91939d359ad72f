#include "bankpack/imports/bank_sources.h"

#include <utility>

#include "bankpack/sources/level_names.h"

namespace {

std::size_t QuestionCount(const std::vector<LevelFile>& files) {
  std::size_t count = 0;
  for (const LevelFile& file : files) count += file.questions.size();
  return count;
}

// What a level's file is: one of that level alone, or one of
// several levels; and whether a fault stopped its reading.
struct FileOrigin {
  bool severalLevels = false;
  bool stopped = false;
};

// A level without questions is a fault of the first file that could give
// it some, unless a file that could was not read to its end.
void CheckSomeQuestions(int level, const std::vector<LevelFile>& files, const std::vector<FileOrigin>& origins,
                        Diagnostics& diagnostics) {
  if (files.empty() || QuestionCount(files) > 0) return;
  for (const FileOrigin& origin : origins) {
    if (origin.stopped) return;
  }
  diagnostics.Fault(files.front().name, 1,
                    origins.front().severalLevels
                        ? "no question here is of " + LevelLabel(level) + "; each level needs at least one"
                        : std::string("the level holds no questions; it needs at least one"));
}

// The fault names the first question beyond the limit.
void CheckNotTooMany(const std::vector<LevelFile>& files, Diagnostics& diagnostics) {
  const std::size_t count = QuestionCount(files);
  if (count <= MaxQuestionsPerLevel) return;
  std::size_t before = 0;
  for (const LevelFile& file : files) {
    if (before + file.questions.size() > MaxQuestionsPerLevel) {
      diagnostics.Fault(file.name, file.questions[MaxQuestionsPerLevel - before].line,
                        "the level holds " + std::to_string(count) + " questions, more than " +
                            std::to_string(MaxQuestionsPerLevel));
      return;
    }
    before += file.questions.size();
  }
}

// A file of several levels that gives this one nothing is no file of it.
// A level that none gives anything keeps its files, so the fault or the
// report names them, but for those of several levels a check was given.
void DropFilesGivingNothing(std::vector<LevelFile>& files, const std::vector<FileOrigin>& origins,
                            LevelsWanted wanted) {
  const bool levelEmpty = QuestionCount(files) == 0;
  if (levelEmpty && wanted == LevelsWanted::Every) return;
  std::vector<LevelFile> kept;
  for (std::size_t k = 0; k < files.size(); ++k) {
    if (!files[k].questions.empty() || (levelEmpty && !origins[k].severalLevels)) kept.push_back(std::move(files[k]));
  }
  files = std::move(kept);
}

}  // namespace

BankLevels ReadBankSources(const std::vector<PlacedSource>& sources, const SourceOptions& options,
                           Diagnostics& diagnostics) {
  BankLevels levels;
  std::array<std::vector<FileOrigin>, LevelCount> origins;
  for (const PlacedSource& source : sources) {
    FileQuestions read = ReadSourceQuestions(source.file, source.level, options, diagnostics);
    for (int level = 0; level < LevelCount; ++level) {
      if (source.level != 0 && source.level != level + 1) continue;
      levels[level].push_back({source.file.name, std::move(read.levels[level])});
      origins[level].push_back({source.level == 0, read.stopped});
    }
  }
  for (int level = 0; level < LevelCount; ++level) {
    if (options.levels == LevelsWanted::Every) CheckSomeQuestions(level + 1, levels[level], origins[level], diagnostics);
    CheckNotTooMany(levels[level], diagnostics);
    DropFilesGivingNothing(levels[level], origins[level], options.levels);
  }
  return levels;
}
