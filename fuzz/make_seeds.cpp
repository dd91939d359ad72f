// Writes the seed corpus of every fuzz target from packed banks and their
// sources: make_seeds OUT NAME DATA_DIR SOURCE_DIR [NAME DATA_DIR SOURCE_DIR ...]
#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bank/bank_format.h"
#include "bankpack/export/bank_export.h"
#include "bankpack/pack/packed_texts.h"
#include "bankpack/sources/native_source.h"
#include "fuzz_support.h"

namespace {

namespace fs = std::filesystem;

const std::array<const char*, 4> SourceNames = {"tri.txt", "eas.txt", "med.txt", "har.txt"};

// Three Returns pass the start screens; then a question of a format, the
// hint, the score, back to the menu, and Q.
// (An arrow key is 0 and its scan code, so the texts are views with their lengths.)
using namespace std::string_view_literals;
const std::array<std::pair<const char*, std::string_view>, 5> DrillKeyScripts = {{
    {"choice", "\r\r\rM1H S2#\rQ"sv},
    {"bomber", "\r\r\rB  x  x  x#\rQ"sv},
    {"submarine", "\r\r\rA  x  x  x#\rQ"sv},
    {"race", "\r\r\rR\0K\0M\0H\0P  #\rQ"sv},
    {"settings", "\r\r\rS5\rC12\rHsecret\r#Q"sv},
}};

void Seed(const fs::path& out, const std::string& target, const std::string& name, const std::string& bytes) {
  fs::create_directories(out / target);
  WriteFile(out / target / name, bytes);
}

// The leaves of a packed "decodesq" as the line decoder target takes them.
std::string TreeEntries(const std::string& decodesq) {
  std::istringstream numbers(decodesq);
  long ignored = 0, count = 0;
  numbers >> ignored >> count;
  std::string entries;
  for (long k = 0; k < count; ++k) {
    long node = 0, code = 0;
    numbers >> node >> code;
    const long number = node - 1;  // the target adds the 1 back
    entries += static_cast<char>(number & 0xFF);
    entries += static_cast<char>(number >> 8);
    entries += static_cast<char>(code);
  }
  return entries;
}

// The lines of a question file before its end group.
std::vector<std::string> QuestionLines(const std::string& file) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < file.size();) {
    const std::size_t end = std::min(file.find("\r\n", start), file.size());
    lines.push_back(file.substr(start, end - start));
    start = end + 2;
  }
  lines.resize(lines.size() - std::min(lines.size(), GroupLines));
  return lines;
}

// A bank source cut into pieces of a few questions each, cut where a "Q:" line starts.
std::vector<std::string> SourcePieces(const std::string& source) {
  constexpr int QuestionsPerPiece = 5;
  std::vector<std::string> pieces(1);
  int questions = 0;
  for (std::size_t start = 0; start < source.size();) {
    const std::size_t end = std::min(source.find('\n', start), source.size() - 1) + 1;
    const std::string line = source.substr(start, end - start);
    if (line.starts_with("Q:") && questions++ > 0 && questions % QuestionsPerPiece == 1) pieces.emplace_back();
    pieces.back() += line;
    start = end;
  }
  return pieces;
}

// The same questions as the readers of a teacher's files take them.
void SeedExports(const fs::path& out, const std::string& name, const std::vector<std::string>& levelSources) {
  BankLevels levels;
  for (int level = 0; level < LevelCount; ++level) {
    Diagnostics ignored;
    levels[level].push_back({SourceNames[level], ParseSource({SourceNames[level], levelSources[level]}, ignored)});
  }
  const BankTexts texts = TextsOf(levels);
  const std::pair<const char*, ExportFormat> targets[] = {
      {"gift_reader", ExportFormat::Gift}, {"moodle_xml_reader", ExportFormat::MoodleXml}, {"csv_reader", ExportFormat::Csv}};
  for (const auto& [target, format] : targets) Seed(out, target, name, ExportText(format, texts));
}

void SeedBank(const fs::path& out, const std::string& name, const fs::path& data, const fs::path& sources) {
  std::vector<std::string> files;
  for (const char* file : BankFileNames) files.push_back(ReadWholeFile(data / file));
  Seed(out, "decode_table", name, files[0]);
  Seed(out, "question_files", name, JoinParts(files));
  Seed(out, "unpack", name, JoinParts(files));
  // The drill from its start screens through a question of each format,
  // with this bank and with none (the fixture bank).
  for (const auto& [keysName, keys] : DrillKeyScripts) {
    std::vector<std::string> parts = {std::string(keys)};
    parts.insert(parts.end(), files.begin(), files.end());
    Seed(out, "drill", name + "-" + keysName, JoinParts(parts));
    Seed(out, "drill", std::string("fixture-") + keysName, std::string(keys));
  }

  // The first few questions of each level; more lines add little the mutations do not find.
  const std::string entries = TreeEntries(files[0]);
  for (int level = 1; level < BankFileCount; ++level) {
    const std::vector<std::string> lines = QuestionLines(files[level]);
    for (std::size_t n = 0; n < std::min(lines.size(), 5 * GroupLines); ++n) {
      Seed(out, "decode_line", name + "-" + std::to_string(level) + "-" + std::to_string(n + 1),
           JoinParts({entries, lines[n]}));
    }
  }

  // A whole bank takes the packer long under the sanitizers, so it is
  // handed in a few questions of each level at a time.
  std::vector<std::vector<std::string>> pieces;
  std::size_t pieceCount = 0;
  for (const char* source : SourceNames) {
    pieces.push_back(SourcePieces(ReadWholeFile(sources / source)));
    pieceCount = std::max(pieceCount, pieces.back().size());
  }
  for (std::size_t piece = 0; piece < pieceCount; ++piece) {
    std::vector<std::string> texts;
    for (const std::vector<std::string>& level : pieces) texts.push_back(level[piece % level.size()]);
    Seed(out, "packer", name + "-" + std::to_string(piece + 1), JoinParts(texts));
    SeedExports(out, name + "-" + std::to_string(piece + 1), texts);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || (argc - 2) % 3 != 0) {
    std::fprintf(stderr, "usage: make_seeds OUT NAME DATA_DIR SOURCE_DIR [NAME DATA_DIR SOURCE_DIR ...]\n");
    return 2;
  }
  for (int k = 2; k + 2 < argc; k += 3) SeedBank(argv[1], argv[k], argv[k + 1], argv[k + 2]);
  return 0;
}
