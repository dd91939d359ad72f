// Loading the four question files: groups, the end group, field limits,
// the progress line and the files the loader refuses.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bank/bank_format.h"
#include "bank/line_digest.h"
#include "bank/question_bank.h"
#include "bank/question_files.h"
#include "bank_test_files.h"
#include "fixture_bank.h"
#include "shell/bank_loading.h"
#include "shell/exit_codes.h"

namespace {

// Builds question files in memory under the identity code tree, loads them through the table and
// question loaders, and compares the global QuestionBank, the screen or the end-of-program message
// with what went in. NumberedQuestion and LevelFile make the bytes, and PutIdentityBank puts them
// on the fixture's platform together with a decode table. The table has to be loaded first,
// because the question loader takes it as its argument. A load that fails either ends the program,
// which LoadExpectingEnd catches, or hands back a fault, which the last test reads directly.
std::string NumberedQuestion(int n) {
  const std::string tag = std::to_string(n);
  return QuestionGroupText("question " + tag, "right " + tag, "wrong " + tag, "other " + tag, "hint " + tag);
}

// A level file of n questions and its end group.
std::string LevelFile(int n) {
  std::string file;
  for (int k = 1; k <= n; ++k) file += NumberedQuestion(k);
  return file + EndGroupText();
}

// Takes no arguments, so it can be handed as it stands to RunToProgramEnd. The result is the
// bank's digest. The library's function of the same name is still reached as ::LoadQuestionFiles.
std::uint64_t LoadQuestionFiles() { return LoadQuestionFilesOrEnd(LoadDecodeTableOrEnd()); }

// Keeps the odd file at level 2, with good files before and after it, so a message that names
// DODUVID.hfe can only come from the bytes the test wrote.
class QuestionFilesTest : public MemoryBankTest {
 protected:
  // Level 2 gets the given file; the others hold one question each.
  void WriteBankWithLevel2(const std::string& level2) {
    PutIdentityBank(platform, {LevelFile(1), level2, LevelFile(1), LevelFile(1)});
  }
  // For loads meant to fail: the exit code and the message come back as a value, and the test goes
  // on after the program's end.
  ProgramEnd LoadExpectingEnd() { return RunToProgramEnd(LoadQuestionFiles); }
  // The start of the message about a level 2 file that breaks the format.
  static std::string Level2(int line) { return "drillrun: DODUVID.hfe:" + std::to_string(line) + ": "; }
};

// The four counts differ, so a file stored under another level's number would show.
TEST_F(QuestionFilesTest, ReadsEveryGroupUpToTheEndGroup) {
  PutIdentityBank(platform, {LevelFile(2), LevelFile(3), LevelFile(1), LevelFile(4)});
  LoadQuestionFiles();
  EXPECT_EQ(QuestionBank.questionCount[1], 2);
  EXPECT_EQ(QuestionBank.questionCount[2], 3);
  EXPECT_EQ(QuestionBank.questionCount[3], 1);
  EXPECT_EQ(QuestionBank.questionCount[4], 4);
  // This is the last group before the end group, which a loader stopping one group early would
  // miss. Stored answers keep the order of the file, with the right one first.
  const QuestionRecord& record = Question(2, 3);
  EXPECT_EQ(record.questionText, "question 3");
  EXPECT_EQ(StoredAnswer(record, 1), "right 3");
  EXPECT_EQ(StoredAnswer(record, 2), "wrong 3");
  EXPECT_EQ(StoredAnswer(record, 3), "other 3");
  EXPECT_EQ(record.hint, "hint 3");
}

// The name a results record gives the bank, and the teacher's tool gives
// the same files: their digest as the five files were read.
TEST_F(QuestionFilesTest, TheBanksDigestIsOfItsFiveFilesAsRead) {
  PutIdentityBank(platform, {LevelFile(2), LevelFile(3), LevelFile(1), LevelFile(4)});
  std::vector<std::string> files;
  for (const char* name : BankFileNames) files.push_back(platform.FileHeld(name).value());
  // The views point into the strings of files, which therefore has to stay unchanged until the
  // digest is compared.
  const std::vector<std::string_view> views(files.begin(), files.end());
  const std::uint64_t digest = LoadQuestionFiles();
  EXPECT_EQ(digest, DigestBank(views));
  // Entry 0 of BankFileNames is the decode table, so entry 4 is level 4's file. It shrinks from
  // four questions to three while the other files stay as they were.
  platform.PutFile(BankFileNames[4], LevelFile(3));
  EXPECT_NE(LoadQuestionFiles(), digest) << "a changed level file names another bank";
}

TEST_F(QuestionFilesTest, OnlyAFifthLineStartingWithTheMarkEndsTheFile) {
  // The second group has the mark at the start of an answer and inside its hint, and both are
  // plain text. The third group's hint starts with the mark, so reading stops there: the count is
  // 2, although a fourth group and a regular end group follow.
  WriteBankWithLevel2(NumberedQuestion(1) + QuestionGroupText("q", "/* in an answer", "b", "c", "hint with /* inside") +
                      QuestionGroupText("not read", "", "", "", "/* early end") + NumberedQuestion(4) + EndGroupText());
  LoadQuestionFiles();
  ASSERT_EQ(QuestionBank.questionCount[2], 2);
  EXPECT_EQ(Question(2, 2).hint, "hint with /* inside");
  EXPECT_EQ(StoredAnswer(Question(2, 2), 1), "/* in an answer");
}

TEST_F(QuestionFilesTest, CutsEachLineToItsField) {
  // Bytes 10 and 253 are ordinary bytes inside a compressed line.
  const std::string question = std::string(200, 'q') + "\n\xFD" + std::string(98, 'Q');  // 300 bytes
  // The answers and the hint are longer than their fields of 66 and 206 bytes. The short "b"
  // between two long answers shows that the rest of a cut line is skipped and not taken for the
  // next line.
  const std::string answer = std::string(100, 'a');
  const std::string hint = std::string(300, 'h');
  WriteBankWithLevel2(QuestionGroupText(question, answer, "b", answer, hint) + EndGroupText());
  LoadQuestionFiles();
  const QuestionRecord& record = Question(2, 1);
  // The 215 bytes kept are the 200 q's, bytes 10 and 253, and the first 13 Q's.
  EXPECT_EQ(record.questionText, question.substr(0, 215));
  EXPECT_EQ(StoredAnswer(record, 1), std::string(66, 'a'));
  EXPECT_EQ(StoredAnswer(record, 2), "b");
  EXPECT_EQ(StoredAnswer(record, 3), std::string(66, 'a'));
  EXPECT_EQ(record.hint, std::string(206, 'h'));
}

TEST_F(QuestionFilesTest, ProgressLineShowsEveryLevelThenIsWipedToColumnOne) {
  PutIdentityBank(platform, {LevelFile(1), LevelFile(1), LevelFile(1), LevelFile(1)});
  const std::string progress = "Please wait...Loading 1...Loading 2...Loading 3...Loading 4...";
  // Ending at column 80, the line wraps just before the wipe, which then
  // cannot reach back into it: the whole line stays as it was written.
  MoveCursor(81 - static_cast<int>(progress.size()), 10);
  LoadQuestionFiles();
  // The progress text has 62 characters, so it starts at column 81 - 62 = 19, fills the row to
  // column 80 and leaves 18 blanks before it.
  EXPECT_EQ(Row(10), std::string(80 - progress.size(), ' ') + progress);
  // A bell may be counted by the screen or by the platform, so the sum is what must be 1.
  EXPECT_EQ(TheScreen().TakeBells() + platform.Bells(), 1);

  // Here the line does not wrap. The wipe goes back to column 1 and not just to where the progress
  // text began, so "Ready. " disappears too.
  MoveCursor(1, 12);
  WriteText("Ready. ");
  LoadQuestionFiles();
  EXPECT_EQ(Row(12), "");
  EXPECT_EQ(TheScreen().CursorColumn(), 1);
  EXPECT_EQ(TheScreen().CursorRow(), 12);
}

TEST_F(QuestionFilesTest, ClearQuestionFlagsClearsEveryLoadedRecord) {
  // The flags are set on the last records of the first and the last level, where a loop ending one
  // too early would leave them set.
  PutIdentityBank(platform, {LevelFile(2), LevelFile(1), LevelFile(1), LevelFile(3)});
  LoadQuestionFiles();
  Question(1, 2).answeredRight = true;
  Question(4, 3).answeredWrong = true;
  ClearQuestionFlags();
  EXPECT_FALSE(Question(1, 2).answeredRight);
  EXPECT_FALSE(Question(4, 3).answeredWrong);
}

TEST_F(QuestionFilesTest, ThreeHundredQuestionsFitAndOneMoreIsRefused) {
  // The end group is the 301st group of this file and still loads: the limit counts questions, not
  // groups.
  WriteBankWithLevel2(LevelFile(300));
  LoadQuestionFiles();
  EXPECT_EQ(QuestionBank.questionCount[2], 300);

  WriteBankWithLevel2(LevelFile(301));
  const ProgramEnd end = LoadExpectingEnd();
  EXPECT_EQ(end.exitCode, ExitMalformedData);
  EXPECT_EQ(end.message, Level2(1501) + "question 301 is one more than a level holds");
  EXPECT_LE(MessageWidth(end.message), LineWidth);
}

TEST_F(QuestionFilesTest, RefusesFilesThatBreakTheFormat) {
  struct Case {
    const char* name;
    std::string level2;
    std::string message;
  };
  // The line is the first one missing, and the group is the one being read when the file ended,
  // counted from 1.
  const auto noEnd = [&](int line, int group) {
    return Level2(line) + "ends in group " + std::to_string(group);
  };
  const std::string endGroup = " before its end group (\"/*\" hint)";
  // Seventeen lines, the last without its line end: line 18 is the first missing.
  const std::string cut = NumberedQuestion(1) + NumberedQuestion(2) + NumberedQuestion(3) + DosLines({"q"}) + "a";
  const Case cases[] = {
      {"no end group", NumberedQuestion(1) + NumberedQuestion(2), noEnd(11, 3) + endGroup},
      {"ends inside a group", NumberedQuestion(1) + DosLines({"q", "a", "b"}), noEnd(9, 2) + endGroup},
      {"cut without its last line end", cut, noEnd(18, 4) + endGroup},
      {"an empty file", "", noEnd(1, 1) + endGroup},
      {"the end group first", EndGroupText() + NumberedQuestion(1) + EndGroupText(),
       "drillrun: DODUVID.hfe: holds no questions (every level needs at least one)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBankWithLevel2(c.level2);
    const ProgramEnd end = LoadExpectingEnd();
    EXPECT_EQ(end.exitCode, ExitMalformedData);
    EXPECT_EQ(end.message, c.message);
    EXPECT_LE(MessageWidth(end.message), LineWidth);
  }
}

TEST_F(QuestionFilesTest, AMissingFileNamesItselfAndWhereItWasLookedFor) {
  // Level 3's file, DODUVID.hfm, is the one left out; level 4's is there but is not reached.
  PutBankFile("decodesq", DecodeTableText(IdentityCodes()));
  for (const char* name : {"DODUVID.hft", "DODUVID.hfe", "DODUVID.hfh"}) PutBankFile(name, LevelFile(1));
  const ProgramEnd end = LoadExpectingEnd();
  // The exit code is the I/O error number that the message shows.
  EXPECT_EQ(end.exitCode, 2);
  EXPECT_EQ(end.message, "drillrun: cannot find \"DODUVID.hfm\" in the current directory (I/O error 2)");
  // A level is announced before its file is opened, and a failed load leaves the progress line on
  // the screen.
  EXPECT_EQ(Row(1), "Please wait...Loading 1...Loading 2...Loading 3...");
}

// The loader hands its fault back rather than ending anything itself; the
// drill and the packer each word it.
TEST_F(QuestionFilesTest, TheLoaderReturnsItsFaultWithFileAndLine) {
  WriteBankWithLevel2(NumberedQuestion(1) + NumberedQuestion(2));
  std::vector<int> levelsAnnounced;
  // This call returns its fault too, so nothing on this path ends the program.
  BankResult<LoadedDecodeTable> table = LoadDecodeTable();
  ASSERT_TRUE(table);
  const BankResult<std::uint64_t> loaded =
      ::LoadQuestionFiles(*table, [&](int level) { levelsAnnounced.push_back(level); });
  ASSERT_FALSE(loaded);
  const BankFault& fault = loaded.Fault();
  EXPECT_EQ(fault.kind, BankFault::Kind::Malformed);
  EXPECT_EQ(fault.ioError, 0);
  EXPECT_EQ(fault.file, "DODUVID.hfe");
  EXPECT_EQ(fault.line, 11);
  EXPECT_EQ(levelsAnnounced, (std::vector<int>{1, 2}));
  EXPECT_EQ(Row(1), "") << "the bank draws nothing itself";
}

}  // namespace
