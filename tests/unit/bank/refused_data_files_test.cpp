// Data files that would stall the start-up or fill memory: a FIFO, a
// device or an endless file in place of any of the five ends the run at
// once, while files as long as a full bank needs still load.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "bank/bank_directory.h"
#include "bank/bank_format.h"
#include "bank/decode_table.h"
#include "bank/question_bank.h"
#include "bank_test_files.h"
#include "scripted_console.h"
#include "shell/bank_loading.h"
#include "shell/exit_codes.h"
#include "temp_directory.h"

namespace {

void LoadTheBank() { LoadQuestionFilesOrEnd(LoadDecodeTableOrEnd()); }

std::string LevelOfOneQuestion() { return QuestionGroupText("q", "a", "b", "c", "h") + EndGroupText(); }

// On real files: what the file system holds in a file's place is the point.
class RefusedDataFilesTest : public ScriptedConsoleTest {
 protected:
  void SetUp() override {
    ScriptedConsoleTest::SetUp();
    UseBankPlaces({dir.Path().string()});
    WriteIdentityBank(dir, {LevelOfOneQuestion(), LevelOfOneQuestion(), LevelOfOneQuestion(), LevelOfOneQuestion()});
  }
  TempDirectory dir;
};

TEST_F(RefusedDataFilesTest, AFifoADeviceOrAnEndlessFileInPlaceOfAnyDataFileEndsTheRun) {
  // A megabyte of blank lines after a good file is more than any bank needs.
  const std::string endlessTail = DosLines(std::vector<std::string>(1 << 19, ""));
  for (const char* name : BankFileNames) {
    const std::filesystem::path path = dir.Path() / name;
    const std::string good = dir.Read(name);
    const std::string cannotRead = "drillrun: cannot read \"" + path.string() + "\": it is ";
    const struct {
      const char* what;
      std::function<void()> put;
      int exitCode;
      std::string message;
    } cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, IoError::AccessDenied,
         cannotRead + "a FIFO, not a regular file (I/O error 5)"},
        {"a device", [&] { std::filesystem::create_symlink("/dev/zero", path); }, IoError::AccessDenied,
         cannotRead + "a device, not a regular file (I/O error 5)"},
        {"an endless file", [&] { dir.Write(name, good + endlessTail); }, ExitMalformedData,
         "drillrun: " + path.string() + ": longer than the "},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(name) + " is " + c.what);
      std::filesystem::remove(path);
      c.put();
      const ProgramEnd end = RunToProgramEnd(LoadTheBank);
      EXPECT_EQ(end.exitCode, c.exitCode);
      EXPECT_TRUE(end.message.starts_with(c.message)) << end.message;
    }
    std::filesystem::remove(path);
    dir.Write(name, good);
  }
}

// A number as long as the reader takes one: a sign and ten digits.
std::string LongestForm(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%+011d", number);
  return text;
}

TEST_F(RefusedDataFilesTest, FilesAsLongAsAFullBankNeedsStillLoad) {
  // Every node of the table named once, each number written at its longest.
  std::map<int, int> leaves;
  for (const auto& [node, code] : IdentityCodes()) leaves[node] = code;
  std::vector<std::string> table = {LongestForm(0), LongestForm(DecodeTableSize)};
  for (int node = 1; node <= DecodeTableSize; ++node) {
    table.push_back(LongestForm(node));
    table.push_back(LongestForm(leaves.contains(node) ? leaves[node] : InnerNode));
  }
  dir.Write("decodesq", DosLines(table));

  // A full level whose every line, the end group's too, is as long as a line is read.
  const std::string line(MaxTextLength, 'x');
  std::string level;
  for (int question = 1; question <= MaxQuestionsPerLevel; ++question) {
    level += QuestionGroupText(line, line, line, line, line);
  }
  level += QuestionGroupText(line, line, line, line, EndGroupMark + line.substr(2));
  dir.Write("DODUVID.hfh", level);

  LoadTheBank();
  EXPECT_EQ(DecodeTable[256 + 0b10000010], 'A');
  EXPECT_EQ(QuestionBank.questionCount[4], MaxQuestionsPerLevel);
}

}  // namespace
