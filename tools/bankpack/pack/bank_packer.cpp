/*
 * Turns question sources into the texts of the bank's data files and gathers what stands in the
 * way. In memory the path is: read the sources, count the bytes of the usable fields, build a
 * prefix code from the counts, encode the fields with it, and make the file texts if no fault came
 * up. The functions that take paths wrap this: a check reads the files and packs them, and a pack
 * is that same check followed by the write.
 */
#include "bankpack/pack/bank_packer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "bank/bank_format.h"
#include "bankpack/pack/data_file_contents.h"
#include "bankpack/pack/line_encoder.h"
#include "bankpack/pack/screen_fit.h"
#include "console/regular_file.h"

namespace {

// A field that is neither the question text nor the hint gets the answer limit, so a new kind of
// field would silently get it too.
std::size_t FieldLimit(int field) {
  if (field == QuestionText) return QuestionTextLimit;
  if (field == Hint) return HintLimit;
  return AnswerLimit;
}

// Counting and encoding both ask this, and must keep to the same answer: a text encoded but not
// counted could hold bytes the code was not built for.
bool Packable(const SourceText& text) { return text.line != 0 && !text.faulty; }

SymbolCounts CountSymbols(const BankLevels& levels) {
  SymbolCounts counts{};
  for (const std::vector<LevelFile>& files : levels) {
    for (const LevelFile& file : files) {
      for (const SourceQuestion& question : file.questions) {
        for (const SourceText& text : question.fields) {
          if (!Packable(text)) continue;
          // The cast matters where char is signed: a byte such as 0xE9 would otherwise be a
          // negative index.
          for (char c : text.text) ++counts[static_cast<std::uint8_t>(c)];
        }
      }
    }
  }
  return counts;
}

// The outcome of one whole pass. The lines can only be read back with the code beside them, so the
// two are replaced together and never mixed between passes.
struct EncodedBank {
  PrefixCode code;
  std::array<std::vector<PackedQuestion>, LevelCount> questions;
  std::vector<Diagnostic> faults;
  int linesNeedingCutMarker = 0;
};

// Encodes the fields one by one and carries on after a fault, so that one run reports them all. A
// field that is skipped or does not pack leaves its line in `packed` empty.
void EncodeQuestion(const PrefixCode& code, const DecodeTree& tree, const std::string& file,
                    const SourceQuestion& question, EncodedBank& bank, PackedQuestion& packed) {
  for (int field = 0; field < FieldCount; ++field) {
    const SourceText& text = question.fields[field];
    if (!Packable(text)) continue;
    LineEncoding encoding = EncodeLine(code, tree, text.text, field == Hint, FieldLimit(field));
    const std::string name = std::string("the ") + FieldName(field);
    switch (encoding.outcome) {
      case LineEncoding::Outcome::Packed:
        packed[field] = std::move(encoding.line);
        break;
      case LineEncoding::Outcome::TooLong:
        bank.faults.push_back({file, text.line,
                               name + " packs to " + std::to_string(encoding.length) + " bytes, more than the " +
                                   std::to_string(FieldLimit(field)) + " its line holds; shorten it"});
        break;
      case LineEncoding::Outcome::NeedsCutMarker:
        // Not a fault: the caller sees the count and packs again with the marker in the code.
        ++bank.linesNeedingCutMarker;
        break;
      case LineEncoding::Outcome::Unpackable:
        bank.faults.push_back({file, text.line, name + " cannot be packed so that it reads back exactly; reword it a little"});
        break;
    }
  }
}

EncodedBank EncodeBank(const BankLevels& levels, const SymbolCounts& counts) {
  EncodedBank bank;
  bank.code = BuildPrefixCode(counts);
  const DecodeTree tree = BuildDecodeTree(bank.code);
  for (int level = 0; level < LevelCount; ++level) {
    for (const LevelFile& file : levels[level]) {
      for (const SourceQuestion& question : file.questions) {
        // The slot is added before encoding and stays even when a field fails, so each question
        // keeps its place in its level.
        EncodeQuestion(bank.code, tree, file.name, question, bank, bank.questions[level].emplace_back());
      }
    }
  }
  return bank;
}

// Orders by the file's position among the sources, then by line. A name found in no source gets
// the index sources.size(), and so sorts last. The sort is stable, so diagnostics for the same
// file and line stay in the order they were found.
void SortBySource(std::vector<Diagnostic>& diagnostics, const std::vector<PlacedSource>& sources) {
  const auto sourceIndex = [&](const Diagnostic& d) {
    return std::find_if(sources.begin(), sources.end(), [&](const PlacedSource& s) { return s.file.name == d.file; }) -
           sources.begin();
  };
  std::stable_sort(diagnostics.begin(), diagnostics.end(), [&](const Diagnostic& a, const Diagnostic& b) {
    const auto first = sourceIndex(a), second = sourceIndex(b);
    return first != second ? first < second : a.line < b.line;
  });
}

// Far more than a bank of four levels of 300 questions can take, and
// little enough to hold four times over: a source larger than it is
// refused before it fills memory.
constexpr std::size_t MaxSourceBytes = std::size_t{16} << 20;

// The file's bytes, or why they cannot be had.
struct SourceRead {
  std::string text;
  std::optional<std::string> failure;
};

SourceRead ReadSourceFile(const std::string& path) {
  RegularFileRead read = ReadRegularFile(path, MaxSourceBytes, std::nullopt);
  if (read.outcome == RegularFileRead::Outcome::Read) return {std::move(read.bytes), std::nullopt};
  if (read.outcome == RegularFileRead::Outcome::TooLong) {
    // Shifting back by 20 turns the limit into megabytes, here 16, so the message follows the
    // constant.
    read.reason = "it is larger than " + std::to_string(MaxSourceBytes >> 20) + " MB, more than any question bank needs";
  }
  return {"", "cannot read " + path + ": " + read.reason};
}

}  // namespace

PackedBank PackPlacedSources(const std::vector<PlacedSource>& sources, const SourceOptions& options) {
  PackedBank result;
  Diagnostics& diagnostics = result.diagnostics;
  result.levels = ReadBankSources(sources, options, diagnostics);
  for (const std::vector<LevelFile>& files : result.levels) {
    for (const LevelFile& file : files) WarnAboutScreenFit(file.name, file.questions, diagnostics);
  }

  SymbolCounts counts = CountSymbols(result.levels);
  EncodedBank encoded = EncodeBank(result.levels, counts);
  // Each such line adds one to the marker's count, so three lines weigh as three uses of it.
  if (encoded.linesNeedingCutMarker > 0) {
    // Some line can only be made right with the cut marker, so it joins the
    // code and every line is packed again with the new code.
    counts[static_cast<std::uint8_t>(CutMarker)] += static_cast<std::uint64_t>(encoded.linesNeedingCutMarker);
    // The new result replaces the first whole, faults included, so a line that is too long in both
    // passes is reported once.
    encoded = EncodeBank(result.levels, counts);
  }
  for (Diagnostic& fault : encoded.faults) diagnostics.Fault(fault.file, fault.line, std::move(fault.message));
  for (const PlacedSource& source : sources) diagnostics.fileOrder.push_back(source.file.name);
  // Reading, the screen check and encoding each added their own diagnostics, so they are put in
  // source order only now that all are in.
  SortBySource(diagnostics.faults, sources);
  SortBySource(diagnostics.warnings, sources);
  SortBySource(diagnostics.skips, sources);
  // With a fault, the files, code and question counts keep their defaults, while the levels and
  // diagnostics are still returned.
  if (!result.Packed()) return result;

  result.code = encoded.code;
  result.files = BankFileTexts(encoded.code, encoded.questions);
  for (int level = 0; level < LevelCount; ++level) {
    // Levels count from 0 in the encoded bank and from 1 in the result: the questions at index 0
    // are counted at index 1.
    result.questionCount[level + 1] = static_cast<int>(encoded.questions[level].size());
  }
  return result;
}

PackedBank PackSources(const std::array<SourceFile, LevelCount>& sources) {
  std::vector<PlacedSource> placed;
  for (int level = 1; level <= LevelCount; ++level) placed.push_back({sources[level - 1], level});
  return PackPlacedSources(placed);
}

PackRun CheckBankFiles(const std::vector<SourcePlace>& sources, const SourceOptions& options) {
  PackRun run;
  std::vector<PlacedSource> placed;
  for (const SourcePlace& source : sources) {
    SourceRead read = ReadSourceFile(source.path);
    // An unreadable source is placed with empty text, which is never packed: the loop goes on only
    // to report every unreadable file at once.
    placed.push_back({{source.path, std::move(read.text)}, source.level});
    if (read.failure) run.ioErrors.push_back(*read.failure);
  }
  if (!run.ioErrors.empty()) {
    run.status = RunStatus::CannotReadOrWrite;
    return run;
  }
  run.bank = PackPlacedSources(placed, options);
  if (!run.bank.Packed()) run.status = RunStatus::Faults;
  return run;
}

PackRun CheckBankFiles(const std::array<std::string, LevelCount>& levelPaths) {
  return CheckBankFiles(InLevelOrder(levelPaths));
}

PackRun PackBankFiles(const std::vector<SourcePlace>& sources, const std::string& outputDirectory,
                      const SourceOptions& options) {
  PackRun run = CheckBankFiles(sources, options);
  // Read errors and faults both end here, before the output folder is made or changed.
  if (run.status != RunStatus::Done) return run;
  const BankWrite write = WriteBankFiles(outputDirectory, run.bank.files);
  run.replacedMix = write.replacedMix;
  if (write.failure) {
    run.ioErrors.push_back(*write.failure);
    run.status = RunStatus::CannotReadOrWrite;
  }
  return run;
}

PackRun PackBankFiles(const std::array<std::string, LevelCount>& levelPaths, const std::string& outputDirectory) {
  return PackBankFiles(InLevelOrder(levelPaths), outputDirectory);
}

RunResult ResultOfPacking(const PackRun& run) {
  RunResult result;
  result.status = run.status;
  for (const std::string& error : run.ioErrors) result.messages.push_back("bankpack: " + error);
  const Diagnostics& diagnostics = run.bank.diagnostics;
  for (std::string& line : DiagnosticLines(diagnostics, "faults")) result.messages.push_back(std::move(line));
  if (run.status == RunStatus::Faults) {
    const std::size_t count = diagnostics.FaultCount();
    // One fault reads "1 fault; nothing written", three read "3 faults; nothing written".
    result.messages.push_back("bankpack: " + std::to_string(count) + " fault" + (count == 1 ? "" : "s") +
                              "; nothing written");
  }
  if (run.replacedMix) result.messages.push_back("bankpack: " + *run.replacedMix + "; this pack replaced all five");
  return result;
}
