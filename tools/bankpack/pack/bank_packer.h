// Packing a whole bank: its sources in (a file a level, or files that hold
// several), the five data files out; a check packs and writes nothing.
// This is what the bankpack command runs, and what tests call directly.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bank/question_bank.h"
#include "bankpack/imports/bank_sources.h"
#include "bankpack/imports/source_reading.h"
#include "bankpack/model/diagnostic.h"
#include "bankpack/model/question.h"
#include "bankpack/model/run_result.h"
#include "bankpack/pack/bank_writer.h"
#include "bankpack/pack/prefix_code.h"
#include "bankpack/sources/level_names.h"

struct PackedBank {
  // Faults and warnings, in source order and by line.
  Diagnostics diagnostics;
  // The contents of "decodesq" and the four question files (BankFileNames
  // order); all empty when there is a fault.
  std::array<std::string, BankFileCount> files;
  PrefixCode code;
  // Questions of levels 1 to 4; index 0 is unused.
  std::array<int, LevelCount + 1> questionCount{};
  // The questions as read, faulty ones too, for the report.
  BankLevels levels;

  bool Packed() const { return diagnostics.faults.empty(); }
};

// Each source gives the level it is placed at, or each of its questions
// the level the file names for it.
PackedBank PackPlacedSources(const std::vector<PlacedSource>& sources, const SourceOptions& options = {});
// Levels 1 to 4 from sources[0] to sources[3].
PackedBank PackSources(const std::array<SourceFile, LevelCount>& sources);

struct PackRun {
  RunStatus status = RunStatus::Done;
  PackedBank bank;
  std::vector<std::string> ioErrors;  // files that could not be read or written
  std::optional<std::string> replacedMix;  // the output folder held files of several packs, now replaced
};

// Reads the source files and packs them, writing nothing; the status is
// the one packing would give.
PackRun CheckBankFiles(const std::vector<SourcePlace>& sources, const SourceOptions& options = {});
// The same for levels 1 to 4 from levelPaths[0] to levelPaths[3].
PackRun CheckBankFiles(const std::array<std::string, LevelCount>& levelPaths);

// Reads the source files, packs them and, when there is no fault, writes
// the five data files into `outputDirectory`.
PackRun PackBankFiles(const std::vector<SourcePlace>& sources, const std::string& outputDirectory,
                      const SourceOptions& options = {});
PackRun PackBankFiles(const std::array<std::string, LevelCount>& levelPaths, const std::string& outputDirectory);

// What a check or a pack has to say: the files that could not be read or
// written, the faults, warnings and skipped questions, a line for each
// teacher's file on what became of its questions, and what was replaced;
// without a summary, which the mode gives.
RunResult ResultOfPacking(const PackRun& run);
