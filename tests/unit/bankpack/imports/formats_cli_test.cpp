// The bankpack command on a teacher's files beside its own: levels from
// the files' names and categories, what is skipped, and --two-wrong.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bankpack/command_line/exit_codes.h"
#include "bankpack/pack/bank_packer.h"
#include "bankpack_command.h"
#include "packer_test_support.h"

namespace {

// Builds a GIFT question on one line plus the blank line that ends it, so each call adds two lines
// to a file, which the line numbers expected in the tests count on. GiftQuestion("1") gives "::1::
// question 1? {=right 1 ~wrong 1 a ~wrong 1 b ####hint 1.}". The text in extraWrong goes after the
// two wrong answers and before the hint.
std::string GiftQuestion(const std::string& tag, const std::string& extraWrong = "") {
  return "::" + tag + ":: question " + tag + "? {=right " + tag + " ~wrong " + tag + " a ~wrong " + tag + " b" +
         extraWrong + " ####hint " + tag + ".}\n\n";
}

TEST(FormatsCommand, PacksTextAndGiftSourcesTogetherAndNamesWhatItSkips) {
  TempDirectory scratch;
  const std::string tri = scratch.Write("tri.txt", packer_test::QuestionSource("tri.txt"));
  const std::string gift = scratch.Write(
      "course.gift", "$CATEGORY: $course$/x/eas\n\n" + GiftQuestion("eas.txt") + "$CATEGORY: $course$/x/med\n\n" +
                         GiftQuestion("med.txt") + "::tf:: True? {T}\n\n$CATEGORY: $course$/x/har\n\n" +
                         GiftQuestion("har.txt", " ~wrong c"));
  const std::string sources = " '" + gift + "' '" + tri + "'";

  // Without the level's one question, the level is empty and the bank cannot be packed.
  const CommandResult refused = RunBankpack("--out " + (scratch / "refused").string() + sources, scratch);
  EXPECT_EQ(refused.exitCode, ExitFaults);
  EXPECT_NE(refused.err.find(gift + ":13: skipped: the question has 3 wrong answers"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find(gift + ":9: skipped: a true/false question\n"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find(gift + ":1: no question here is of level 4 (har)"), std::string::npos) << refused.err;
  // The leading newline pins the tally to the start of a line. The two taken are eas and med; the
  // two skipped are the true/false question and har.
  EXPECT_NE(refused.err.find("\n" + gift + ": 2 questions taken, 2 skipped (1 of a type the drill does not ask and 1 "
                             "with more than two wrong answers, which --two-wrong first would take), 0 hints made\n"),
            std::string::npos)
      << refused.err;

  // Now har keeps its first two wrong answers and loses "wrong c", so level 4 has its question.
  // The true/false question is still in the file, which shows that a skip alone does not fail a
  // pack.
  const CommandResult packed = RunBankpack("--two-wrong first --out " + (scratch / "bank").string() + sources, scratch);
  ASSERT_EQ(packed.exitCode, ExitDone) << packed.err;
  EXPECT_NE(packed.out.find("packed 1 + 1 + 1 + 1 questions"), std::string::npos) << packed.out;
  // The same questions as .txt sources pack to the same files.
  const PackedBank same = PackSources(packer_test::Sources({}));
  // The files are matched by index, so PackedBank::files has to keep the order of BankFileNames.
  for (int k = 0; k < BankFileCount; ++k) {
    EXPECT_EQ(ReadFile(scratch / "bank" / BankFileNames[k]), same.files[k]) << BankFileNames[k];
  }
}

TEST(FormatsCommand, AFileOfSeveralLevelsGivesEachOneAQuestionOrSaysWhichIt) {
  TempDirectory scratch;
  const std::string few = scratch.Write("few.gift", "$CATEGORY: tri\n\n" + GiftQuestion("1") + "$CATEGORY: har\n\n" + GiftQuestion("2"));
  const CommandResult result = RunBankpack("--out '" + (scratch / "bank").string() + "' '" + few + "'", scratch);
  EXPECT_EQ(result.exitCode, ExitFaults);
  EXPECT_NE(result.err.find(few + ":1: no question here is of level 2 (eas)"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find(few + ":1: no question here is of level 3 (med)"), std::string::npos) << result.err;
  EXPECT_EQ(result.err.find("level 1 (tri)"), std::string::npos) << result.err;

  // A file in another encoding is one fault, not one for each level too.
  const std::string latin = scratch.Write("latin.gift", "$CATEGORY: tri\n\n::x:: caf\xE9? {=a ~b ~c ####h}\n");
  const CommandResult stopped = RunBankpack("--check '" + latin + "'", scratch);
  EXPECT_EQ(stopped.err, latin + ":3: column 10: not valid UTF-8; save the file as UTF-8\n" + latin +
                            ": 0 questions taken, 0 skipped, 0 hints made\nbankpack: 1 fault; nothing written\n");

  // A bad option value ends in the usage exit code, not in ExitFaults, which the faults of a file
  // give.
  const CommandResult wrongOption = RunBankpack("--check --two-wrong all '" + few + "'", scratch);
  EXPECT_EQ(wrongOption.exitCode, ExitUsageOrIoError);
  EXPECT_NE(wrongOption.err.find("--two-wrong takes \"first\""), std::string::npos) << wrongOption.err;
}

// A check takes the files given as they are, levels missing or not, with
// their report; a folder holding one export of the course is a bank to
// every command, which a pack still needs whole.
TEST(FormatsCommand, ACheckTakesItsFilesAloneAndAFolderOfOneExportIsABank) {
  TempDirectory scratch;
  for (const char* folder : {"few", "whole"}) std::filesystem::create_directories(scratch / folder);
  // Levels 1 and 4 get a question each, the true/false question is there to be skipped, and levels
  // 2 and 3 stay empty.
  const std::string few = scratch.Write("few/course.gift", "$CATEGORY: tri\n\n" + GiftQuestion("1") +
                                                              "$CATEGORY: har\n\n" + GiftQuestion("2") + "::tf:: T? {T}\n");
  const std::string eas = scratch.Write("eas.txt", packer_test::QuestionSource("eas"));
  std::string whole;
  for (const char* level : {"tri", "eas", "med", "har"}) whole += "$CATEGORY: " + std::string(level) + "\n\n" + GiftQuestion(level);
  scratch.Write("whole/course.gift", whole);
  const std::string fewFolder = (scratch / "few").string(), wholeFolder = (scratch / "whole").string();
  // This closing line is the same whether the file is given by its own path or found through its
  // folder.
  const std::string fewTally = few + ": 2 questions taken, 1 skipped (1 of a type the drill does not ask), 0 hints made\n";
  // An empty out or err matches whatever was printed, since starts_with("") is true and find("")
  // returns 0. The same files can pass a check and fail a pack: few alone lacks levels 2 and 3,
  // and with eas.txt beside it only level 3 is still missing.
  const struct {
    std::string arguments;
    int exitCode;
    std::string out;  // what standard output begins with
    std::string err;  // a line standard error holds
  } cases[] = {
      {"check '" + few + "'", ExitDone, "bankpack: checked 1 + 0 + 0 + 1 questions; nothing written\n", fewTally},
      {"check '" + eas + "'", ExitDone, "bankpack: checked 0 + 1 + 0 + 0 questions; nothing written\n", ""},
      {"check '" + fewFolder + "'", ExitDone, "bankpack: checked 1 + 0 + 0 + 1", fewTally},
      {"report '" + few + "' '" + eas + "'", ExitDone, "report on level 1, " + few + ": 1 questions", fewTally},
      {"pack --out bank1 '" + fewFolder + "'", ExitFaults, "", few + ":1: no question here is of level 2 (eas)"},
      {"pack --out bank2 '" + few + "' '" + eas + "'", ExitFaults, "", few + ":1: no question here is of level 3 (med)"},
      {"pack --out bank3 '" + wholeFolder + "'", ExitDone, "bankpack: packed 1 + 1 + 1 + 1 questions", ""},
  };
  for (const auto& c : cases) {
    const CommandResult result = RunBankpack(c.arguments, scratch);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << "\n" << result.err;
    EXPECT_TRUE(result.out.starts_with(c.out)) << c.arguments << "\n" << result.out;
    EXPECT_NE(result.err.find(c.err), std::string::npos) << c.arguments << "\n" << result.err;
    // This holds for every row, including those that leave levels empty: a file that was given is
    // named instead.
    EXPECT_EQ(result.err.find("no source gives"), std::string::npos) << c.arguments << "\n" << result.err;
  }
  // Levels that no file gives are left out of the report.
  const CommandResult report = RunBankpack("report '" + few + "'", scratch);
  EXPECT_NE(report.out.find("report on level 4, " + few), std::string::npos) << report.out;
  EXPECT_EQ(report.out.find("report on level 2"), std::string::npos) << report.out;
}

// Faults, warnings and skips are said by file, in the order given, and by
// line, whatever their kind; each file's closing line comes last.
TEST(FormatsCommand, MessagesAreSaidByFileThenLine) {
  TempDirectory scratch;
  const std::string second = scratch.Write(
      "second.gift", "$CATEGORY: har\n\n::tf:: T? {T}\n\n::a:: q? {=r ~w ~x ####h} {=y ~z ~v}\n");
  const std::string first = scratch.Write("first.gift", "$CATEGORY: tri\n\n::b:: q? {=r ~w ~x}\n\n::m:: M? {=a ->b}\n");
  // The file second.gift comes first on the command line, so messages sorted by file name would
  // come out in the wrong order.
  const CommandResult result = RunBankpack("check '" + second + "' '" + first + "'", scratch);
  EXPECT_EQ(result.exitCode, ExitFaults);
  const std::vector<std::string> expected = {
      second + ":3: skipped:", second + ":5: a second answer set", first + ":3: warning:", first + ":5: skipped:",
      second + ": 0 questions taken", first + ": 1 question taken", "bankpack: 1 fault"};
  std::vector<std::string> lines;
  // Each pass cuts the text up to the next newline and starts again just past it: "a\nb\n" gives
  // "a" with end 1, then "b" with start 2 and end 3, and the search from 4 finds nothing. Text
  // after the last newline would be left out.
  for (std::size_t start = 0, end; (end = result.err.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(result.err.substr(start, end - start));
  }
  // A different count has to stop the test here, because the loop below uses one index for both
  // lists.
  ASSERT_EQ(lines.size(), expected.size()) << result.err;
  for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_TRUE(lines[k].starts_with(expected[k])) << result.err;
}

// What would reach a student as raw markup, or at a level the teacher never
// named, stops the pack; the same file without it packs.
TEST(FormatsCommand, AMissingBlankLineASecondGapAndAnUnnamedLevelAreFaults) {
  TempDirectory scratch;
  std::string levels;
  for (const char* level : {"tri", "eas", "med", "har"}) {
    levels += std::string("$CATEGORY: ") + level + "\n\n" + GiftQuestion(level);
  }
  const struct {
    const char* name;
    std::string more;
    std::string fault;  // "" for none
  } cases[] = {
      {"whole", "", ""},
      {"no-blank-line", "::a:: A? {=a ~b ~c ####h}\n::b:: B? {=a ~b ~c ####h}\n",
       ":18: a second answer set: is a blank line missing between two questions?"},
      {"two-gaps", "The {=AND ~OR ~XOR ####h} gate and the {=OR ~AND ~NOR} gate.\n",
       ":17: a second answer set: is a blank line missing between two questions?"},
      {"topic", "$CATEGORY: $course$/logic/Tri-state buffers\n\n" + GiftQuestion("t"),
       ":19: the question's level cannot be told: the file's name names none, and the category's last part "
       "\"Tri-state buffers\" names none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string gift = scratch.Write(std::string(c.name) + ".gift", levels + c.more);
    const CommandResult result = RunBankpack("check '" + gift + "'", scratch);
    // The case with nothing added must succeed, which shows that the faults of the others come
    // from their added text and not from the shared levels.
    EXPECT_EQ(result.exitCode, c.fault.empty() ? ExitDone : ExitFaults) << result.err;
    if (!c.fault.empty()) {
      EXPECT_NE(result.err.find(gift + c.fault), std::string::npos) << result.err;
    }
  }
}

TEST(FormatsCommand, TheEncodingOptionNamesWhatIconvCannotRead) {
  TempDirectory scratch;
  const std::string csv = scratch.Write("bank.csv", "level,question,answer,wrong,wrong,hint\ntri,caf\xE9 \x81?,a,b,c,h\n");
  const CommandResult undefined = RunBankpack("--check --encoding WINDOWS-1252 '" + csv + "'", scratch);
  EXPECT_EQ(undefined.exitCode, ExitFaults);
  EXPECT_EQ(undefined.err, csv + ":2: column 10: byte 0x81 is no character of WINDOWS-1252; is the file in another "
                                 "encoding?\n" + csv + ": 0 questions taken, 0 skipped, 0 hints made\n"
                                 "bankpack: 1 fault; nothing written\n");

  const struct {
    std::string options;
    const char* reason;
  } refused[] = {
      {"--encoding NO-SUCH-ENCODING", "--encoding: iconv knows no encoding \"NO-SUCH-ENCODING\""},
      {"--encoding latin1 --encoding latin1", "--encoding is given twice"},
      {"--encoding", "--encoding needs the name of an encoding"},
  };
  for (const auto& c : refused) {
    // The options go after the file so that a bare --encoding is the last argument and has no
    // value; placed before the file, it would have the path following it.
    const CommandResult result = RunBankpack("--check '" + csv + "' " + c.options, scratch);
    EXPECT_EQ(result.exitCode, ExitUsageOrIoError) << c.options;
    EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
  }
}

}  // namespace

namespace {

// A course's file, written for a platform where every question here is
// fine: what fits is taken, the rest named, and the file packs.
TEST(FormatsCommand, ACourseFileTakesWhatFitsNamesTheRestAndPacks) {
  TempDirectory scratch;
  std::string sources;
  // No med source is written here, so the questions of level 3 have to come from course-med.gift,
  // which has no category and gives its level by its name.
  for (const char* level : {"tri.txt", "eas.txt", "har.txt"}) {
    sources += " '" + scratch.Write(level, packer_test::QuestionSource(level)) + "'";
  }
  const std::string course = "// A course's questions.\n\n"
                             "::bare:: First? {=a ~b ~c}\n\n"
                             "::wrong feedback only:: Second? {=a ~b#not b ~c}\n\n"
                             "::two:: Two choices? {=a ~b ####h}\n\n"
                             "::many:: Many? {=a ~b ~c ~d ####h}\n\n"
                             "::right:: Right twice? {=a =b ~c ~d ####h}\n\n"
                             "::partial:: Partly? {=a ~%50%b ~c ####h}\n\n"
                             "::char:: A smile \xF0\x9F\x98\x80? {=a ~b ~c ####h}\n\n"
                             "::long:: " + std::string(300, 'x') + "? {=a ~b ~c ####h}\n\n"
                             "::tf:: True? {T}\n\n"
                             "::kept:: Kept? {=yes ~no ~maybe ####h}\n";
  const std::string gift = scratch.Write("course-med.gift", course);
  const CommandResult packed = RunBankpack("pack --report --out " + (scratch / "bank").string() + sources + " '" + gift + "'", scratch);
  ASSERT_EQ(packed.exitCode, ExitDone) << packed.err;
  // Level 3 counts the three questions taken from the course; the other levels have one each from
  // their .txt files.
  EXPECT_NE(packed.out.find("packed 1 + 1 + 3 + 1 questions"), std::string::npos) << packed.out;
  for (const char* said : {
           ":3: warning: 2 questions have no hint, so each shows \"No hint was written for this question.\" (lines 3 "
           "and 5); give each general feedback (####)",
           ":7: skipped: the question has 1 wrong answer; the drill needs two",
           ":9: skipped: the question has 3 wrong answers and the drill takes two",
           ":11: skipped: the question has 2 right answers",
           ":13: skipped: an answer has partial credit",
           ":15: skipped: the question: ",
           ":17: skipped: the question is 301 characters long",
           ":19: skipped: a true/false question",
           ": 3 questions taken, 7 skipped (1 of a type the drill does not ask, 1 with partial credit, 1 with several "
           "right answers, 1 with fewer than three choices, 2 that cannot be shown as written and 1 with more than two "
           "wrong answers, which --two-wrong first would take), 2 hints made\n",
       }) {
    EXPECT_NE(packed.err.find(gift + said), std::string::npos) << said << "\n" << packed.err;
  }
  for (const char* line : {":3: ", ":5: "}) {
    EXPECT_NE(packed.out.find(gift + line + "the question has no hint of its own"), std::string::npos) << packed.out;
  }
  // The .txt sources have no such line: they are taken whole or not at all.
  EXPECT_EQ(packed.err.find("tri.txt: "), std::string::npos) << packed.err;

  // A fault of the file itself still stops it.
  scratch.Write("course-med.gift", course + "\n::broken Unclosed? {=a ~b ~c ####h}\n");
  const CommandResult stopped = RunBankpack("check" + sources + " '" + gift + "'", scratch);
  EXPECT_EQ(stopped.exitCode, ExitFaults);
  EXPECT_NE(stopped.err.find(gift + ":23: the question's title has no closing ::"), std::string::npos) << stopped.err;
}

}  // namespace
