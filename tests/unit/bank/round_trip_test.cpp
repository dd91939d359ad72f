// Every text of a bank source, packed by the packer, comes back through the
// drill's own loader and decoder exactly as the source has it, line-break
// markup included.
#include <filesystem>
#include <string>

#include "bank/decode_line.h"
#include "bank/question_bank.h"
#include "bankpack/sources/native_source.h"
#include "fixture_bank.h"
#include "scripted_console.h"
#include "temp_directory.h"

namespace {

namespace fs = std::filesystem;

// Parses the source texts of a bank, loads the packed bank made from them, and compares the
// decoded fields one by one. ParseLevel gives the source side and StoredField finds the stored
// text for a source field number. ExpectSourceComesBack walks both sides in step, for the default
// bank and for the fixture bank.
std::vector<SourceQuestion> ParseLevel(const fs::path& sourceDir, const std::string& levelName) {
  const fs::path path = sourceDir / (levelName + ".txt");
  const SourceFile source{path.string(), ReadFile(path)};
  Diagnostics diagnostics;
  std::vector<SourceQuestion> questions = ParseSource(source, diagnostics);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(diagnostics.faults.empty()) << FormatFault(diagnostics.faults.front());
  return questions;
}

const std::string& StoredField(const QuestionRecord& record, int field) {
  switch (field) {
    case QuestionText:
      return record.questionText;
    case Hint:
      return record.hint;
    default:
      return StoredAnswer(record, field);  // fields 1 to 3 are stored answers 1 to 3
  }
}

class RoundTripTest : public ScriptedConsoleTest {
 protected:
  void ExpectSourceComesBack(const fs::path& sourceDir, const fs::path& packedDir) {
    LoadBank(packedDir.string());
    for (int level = 1; level <= LevelCount; ++level) {
      const std::vector<SourceQuestion> source = ParseLevel(sourceDir, LevelShortNames[level - 1]);
      // Stops the test when the counts differ, since the loop below would otherwise ask for
      // records that were not loaded.
      ASSERT_EQ(QuestionBank.questionCount[level], static_cast<int>(source.size())) << LevelShortNames[level - 1];
      for (std::size_t n = 0; n < source.size(); ++n) {
        // Source questions count from 0 and records from 1, so source[0] is compared with question
        // 1.
        const QuestionRecord& record = Question(level, static_cast<int>(n) + 1);
        for (int field = 0; field < FieldCount; ++field) {
          EXPECT_EQ(DecodeLine(StoredField(record, field)), source[n].fields[field].text)
              << LevelShortNames[level - 1] << ".txt line " << source[n].fields[field].line;
        }
      }
    }
  }
};

TEST_F(RoundTripTest, DefaultBank) { ExpectSourceComesBack(BANK_SOURCE_DIR, BANK_DATA_DIR); }

TEST_F(RoundTripTest, FixtureBank) { ExpectSourceComesBack(fs::path(FIXTURE_SOURCE_DIR) / "bank", FIXTURE_DATA_DIR); }

}  // namespace
