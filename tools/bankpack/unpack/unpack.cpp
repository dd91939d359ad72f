#include "bankpack/unpack/unpack.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "bank/bank_format.h"
#include "bank/decode_line.h"
#include "bank/decode_table.h"
#include "bank/dos_text_file.h"
#include "bank/line_digest.h"
#include "bank/question_files.h"
#include "bankpack/model/readable_text.h"
#include "bankpack/pack/bank_packer.h"
#include "bankpack/pack/folder_writer.h"
#include "bankpack/pack/pack_origins.h"
#include "bankpack/sources/level_names.h"
#include "bankpack/sources/native_source.h"

namespace {

namespace fs = std::filesystem;

// An "@" this far from the end cuts no more than the filler bits of the last byte.
constexpr std::size_t FillerCharacters = 8;

bool LaidOut(int field) { return field == QuestionText || field == Hint; }

// The field's lines: the first after its letter, then a | line for each
// line break of a question or hint, its indentation written as blanks.
std::vector<std::string> FieldLines(int field, const std::string& text) {
  if (!LaidOut(field)) return {std::string(1, FieldLetter(field)) + ": " + BankTextAsUtf8(text)};
  const std::string laidOut = LaidOutTextAsUtf8(text);
  std::vector<std::string> lines;
  for (std::size_t start = 0; start <= laidOut.size();) {
    const std::size_t end = std::min(laidOut.find('\n', start), laidOut.size());
    lines.push_back((lines.empty() ? std::string(1, FieldLetter(field)) + ": " : "|") + laidOut.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The tree with the cut marker's leaf given a byte no other leaf holds, so
// that decoding keeps the marker; inactive when the code has no cut marker
// (or no byte is free).
struct CutWatch {
  DecodeTree marked;
  char marker = 0;
  bool active = false;
};

CutWatch WatchCuts(const DecodeTree& tree) {
  CutWatch watch{tree};
  std::array<bool, 256> used{};
  std::size_t cutLeaf = 0;
  for (std::size_t node = 1; node < tree.size(); ++node) {
    used[tree[node]] = true;
    if (tree[node] == static_cast<std::uint8_t>(CutMarker)) cutLeaf = node;
  }
  for (int byte = 0; byte < 256 && cutLeaf != 0 && !watch.active; ++byte) {
    if (used[byte]) continue;
    watch.marked[cutLeaf] = static_cast<std::uint8_t>(byte);
    watch.marker = static_cast<char>(byte);
    watch.active = true;
  }
  return watch;
}

// A cut marker inside the text hides characters the source cannot hold. The
// packer's own cuts stand at the very start, or at the end before filler.
bool CutsText(const CutWatch& watch, const std::string& line) {
  if (!watch.active) return false;
  const std::string uncut = DecodeLine(watch.marked, line).text;
  for (std::size_t at = uncut.find(watch.marker, 1); at != std::string::npos; at = uncut.find(watch.marker, at + 1)) {
    if (uncut.size() - at > FillerCharacters) return true;
  }
  return false;
}

std::optional<BankFault> ReadLevel(const DecodeTree& tree, SamePackCheck& samePack, const CutWatch& watch, int level,
                                   const fs::path& path, PackedBankTexts& bank) {
  std::vector<QuestionTexts>& questions = bank.levels[level - 1];
  BankResult<DosTextFile> file = ReadDosTextFile(path.string(), MaxQuestionFileBytes);
  if (!file) return file.Fault();
  for (;;) {
    const int line = file->LineNumber();
    BankResult<QuestionGroup> group = ReadQuestionGroup(*file, questions.size());
    if (!group) return group.Fault();
    if (IsEndGroup(*group)) return samePack.Check(*file, line, *group);
    // As the drill's loader does: a file of endless tiny groups is refused, not unpacked for ever.
    if (questions.size() == MaxQuestionsPerLevel) {
      return MalformedFile(file->Path(), line,
                           "question " + std::to_string(MaxQuestionsPerLevel + 1) + " is one more than a level holds");
    }
    const QuestionRecord record = RecordOf(*group);
    const std::array<const std::string*, FieldCount> lines = {&record.questionText, &record.answers[0],
                                                              &record.answers[1], &record.answers[2], &record.hint};
    QuestionTexts& texts = questions.emplace_back();
    for (int field = 0; field < FieldCount; ++field) {
      const DecodedLine decoded = DecodeLine(tree, *lines[field]);
      const std::string where = "level " + std::to_string(level) + " question " + std::to_string(questions.size()) +
                                ": the " + FieldName(field);
      if (decoded.leftTable) {
        bank.faults.push_back(LineMessage(path.string(), line + field,
                                          where + " does not decode: its code leaves the decode table"));
      } else if (CutsText(watch, *lines[field])) {
        bank.warnings.push_back(LineMessage(path.string(), line + field,
                                            "warning: " + where + " holds an \"@\" cut that hides text; the source "
                                                                  "holds what the drill shows"));
      }
      texts[field] = decoded.text;
    }
  }
}

struct WrittenLevel {
  std::string source;
  // Per question, the first line of each field and the line after the question.
  std::vector<std::array<int, FieldCount + 1>> fieldLines;
};

WrittenLevel WriteLevel(int level, const std::vector<QuestionTexts>& questions) {
  WrittenLevel written;
  written.source = "# Level " + std::to_string(level) + " (" + LevelShortName(level) + "), unpacked from a packed bank.\n";
  int line = 2;
  for (const QuestionTexts& texts : questions) {
    written.source += "\n";
    ++line;
    std::array<int, FieldCount + 1>& lines = written.fieldLines.emplace_back();
    for (int field = 0; field < FieldCount; ++field) {
      lines[field] = line;
      for (const std::string& text : FieldLines(field, texts[field])) {
        written.source += text + "\n";
        ++line;
      }
    }
    lines[FieldCount] = line;
  }
  return written;
}

// The first fault of each line, so each field looks up its own at once.
using FaultsByLine = std::map<int, const std::string*>;

FaultsByLine FirstFaultByLine(const Diagnostics& diagnostics) {
  FaultsByLine byLine;
  for (const Diagnostic& fault : diagnostics.faults) byLine.emplace(fault.line, &fault.message);
  return byLine;
}

// Why a field of the written source does not read back as its text, or
// nothing when it does: the packer's own fault, or a line break that the
// source can only write in its own form.
std::optional<std::string> Inexact(const FaultsByLine& faults, int firstLine, int endLine, const SourceText& parsed,
                                   const std::string& text) {
  const auto fault = faults.lower_bound(firstLine);
  if (fault != faults.end() && fault->first < endLine) return *fault->second;
  if (parsed.text != text) return std::string("its line breaks are written as | lines, which show the same");
  return std::nullopt;
}

// The source of one level in the documented format, and a warning for each
// text it cannot hold exactly.
std::string LevelSourceText(int level, const std::vector<QuestionTexts>& questions, const std::string& file,
                            std::vector<std::string>& warnings) {
  const WrittenLevel written = WriteLevel(level, questions);
  // Every fault is kept: each names why its own field cannot be written exactly.
  Diagnostics diagnostics(Diagnostics::KeepAll);
  const std::vector<SourceQuestion> parsed = ParseSource({file, written.source}, diagnostics);
  const FaultsByLine faults = FirstFaultByLine(diagnostics);
  if (questions.empty()) {
    warnings.push_back(LineMessage(file, 1, "warning: level " + std::to_string(level) +
                                                " holds no questions; packing needs at least one"));
  }
  for (std::size_t n = 0; n < questions.size() && n < parsed.size(); ++n) {
    const std::array<int, FieldCount + 1>& lines = written.fieldLines[n];
    for (int field = 0; field < FieldCount; ++field) {
      const std::optional<std::string> why =
          Inexact(faults, lines[field], lines[field + 1], parsed[n].fields[field], questions[n][field]);
      if (!why) continue;
      warnings.push_back(LineMessage(file, lines[field],
                                     "warning: level " + std::to_string(level) + " question " + std::to_string(n + 1) +
                                         ": the " + FieldName(field) + " cannot be written exactly (" + *why + ")"));
    }
  }
  return written.source;
}

}  // namespace

namespace {

// The fault that stops the reading of a packed bank: a file that breaks its
// format is a fault of the bank, one that cannot be read the packer's own.
void TakeFault(const BankFault& fault, PackedBankTexts& bank) {
  const bool malformed = fault.kind == BankFault::Kind::Malformed;
  bank.faults.push_back((malformed ? "" : "bankpack: ") + FaultText(fault));
  bank.status = malformed ? RunStatus::Faults : RunStatus::CannotReadOrWrite;
}

std::optional<BankFault> ReadBankFiles(const std::string& directory, PackedBankTexts& bank) {
  BankResult<DosTextFile> table =
      ReadDosTextFile((fs::path(directory) / DecodeTableFileName).string(), MaxDecodeTableFileBytes);
  if (!table) return table.Fault();
  BankResult<DecodeTree> tree = ReadDecodeTable(*table);
  if (!tree) return tree.Fault();
  const CutWatch watch = WatchCuts(*tree);
  SamePackCheck samePack(DigestBytes(table->Bytes()));
  for (int level = 1; level <= LevelCount; ++level) {
    const fs::path path = fs::path(directory) / BankFileNames[level];
    if (auto fault = ReadLevel(*tree, samePack, watch, level, path, bank)) return fault;
  }
  return std::nullopt;
}

}  // namespace

PackedBankTexts ReadPackedBank(const std::string& directory) {
  PackedBankTexts bank;
  if (const std::optional<std::string> unfinished = FinishInterruptedChange(directory)) {
    bank.faults.push_back("bankpack: " + *unfinished);
    bank.status = RunStatus::CannotReadOrWrite;
  } else if (const std::optional<BankFault> fault = ReadBankFiles(directory, bank)) {
    TakeFault(*fault, bank);
    if (const std::optional<std::string> mixed = MixedPacksNote(directory)) bank.faults.push_back(*mixed);
  } else if (!bank.faults.empty()) {
    bank.status = RunStatus::Faults;
  }
  return bank;
}

namespace {

// Packing builds its own code from the texts' letters, which may fit a text
// less tightly than the bank's table did: what would not pack is said now.
void WarnOfPackingFaults(const std::array<std::string, LevelCount>& paths, std::vector<std::string>& warnings) {
  const PackRun again = CheckBankFiles(paths);
  const std::vector<std::string> warned = warnings;
  for (const Diagnostic& fault : again.bank.diagnostics.faults) {
    // A text already named as not written exactly is not named twice.
    const std::string place = fault.file + ":" + std::to_string(fault.line) + ":";
    if (std::ranges::any_of(warned, [&](const std::string& w) { return w.starts_with(place); })) continue;
    warnings.push_back("warning: does not pack as written: " + FormatFault(fault));
  }
}

}  // namespace

RunResult UnpackBank(const std::string& bankDirectory, const std::string& sourceDirectory) {
  RunResult result;
  const PackedBankTexts bank = ReadPackedBank(bankDirectory);
  std::vector<std::string> warnings = bank.warnings;
  if (bank.status != RunStatus::Done) {
    result.status = bank.status;
    result.messages = bank.faults;
    result.messages.insert(result.messages.end(), warnings.begin(), warnings.end());
    return result;
  }
  // A teacher's sources are never written over, nor half written.
  std::vector<FolderFile> sources;
  std::vector<std::string> inexact;
  std::array<std::string, LevelCount> paths;
  std::array<int, LevelCount + 1> questionCount{};
  for (int level = 1; level <= LevelCount; ++level) {
    const std::string name = std::string(LevelShortName(level)) + ".txt";
    const std::vector<QuestionTexts>& questions = bank.levels[level - 1];
    paths[level - 1] = (fs::path(sourceDirectory) / name).string();
    sources.push_back({name, LevelSourceText(level, questions, paths[level - 1], inexact)});
    questionCount[level] = static_cast<int>(questions.size());
  }
  if (const std::optional<std::string> failure = WriteFolderFiles(sourceDirectory, sources, ExistingFile::Refuse)) {
    result.Fail(RunStatus::CannotReadOrWrite, "bankpack: " + *failure);
  } else {
    warnings.insert(warnings.end(), inexact.begin(), inexact.end());
    WarnOfPackingFaults(paths, warnings);
    result.summary = "unpacked " + QuestionCountsText(questionCount) + " into " + sourceDirectory;
  }
  result.messages.insert(result.messages.end(), warnings.begin(), warnings.end());
  return result;
}
