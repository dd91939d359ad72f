// The item analysis as text and as CSV, for a small class made by hand.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bank/line_digest.h"
#include "bankpack/results/record_reader.h"
#include "bankpack/results/results_report.h"
#include "packer_test_support.h"
#include "results_test_support.h"

namespace {

using results_test::AnswerRow;
using results_test::EndRow;

// Holds a real bank made from sources and a tally filled from a record on disk, so the reports are
// checked on what the reader and the tally really give. SetUp makes the bank, and each test then
// calls Read with its rows before asking for a report.
class ResultsReportTest : public ::testing::Test {
 protected:
  // A bank of two trivial questions, the second with a long text, and one at each other level.
  void SetUp() override {
    const std::string longText = "Q: What is the resistance in Ω of two 100 Ω resistors in parallel, and of the same "
                                 "two in series?\nA: 50 and 200\nW: 200 and 50\nW: 100 and 100\nH: Halve, double.\n";
    paths = packer_test::WriteSources(
        sources, packer_test::Sources({packer_test::QuestionSource("t1") + longText, "", "", ""}));
    ResultsBankRead read = ReadResultsBank(sources.Path().string());
    // A failure here ends SetUp, and GoogleTest then skips the test's body, so no test runs on an
    // empty bank.
    ASSERT_EQ(read.status, RunStatus::Done);
    bank = read.bank;
  }

  // The rows, of the bank unless they say otherwise, read into the tally.
  void Read(const std::vector<std::string>& rows) {
    // The rows made by the support code carry a fixed bank digest, while the digest of this bank
    // is known only once it has been read. It is swapped in here; rows with OtherBank do not
    // contain the fixed one and stay foreign.
    std::vector<std::string> ofTheBank;
    for (std::string row : rows) {
      const std::size_t at = row.find(results_test::Bank);
      if (at != std::string::npos) row.replace(at, DigestTextLength, DigestText(bank.digest));
      ofTheBank.push_back(row);
    }
    const std::string path = scratch.Write("class.csv", results_test::Record(ofTheBank));
    // Starts a new tally, so a second Read in a test replaces the first instead of adding to it.
    // The diagnostics are not emptied.
    tally.emplace(bank.Identity());
    ReadRecord(path, [&](const ResultsRow& row) { return tally->Take(row); }, diagnostics);
  }

  // Ada has ten right answers at level 1 and a wrong one at level 2, then ends her run; Bob lets
  // one question pass unanswered. That makes 12 answers and 1 run end. Cy's row belongs to another
  // bank and is only counted apart, so he is not among the students.
  std::vector<std::string> ClassRows() {
    std::vector<std::string> rows = results_test::Asks(10, 1, 1, "right");
    rows.push_back(AnswerRow({.level = 2, .question = 1, .chosen = "wrong1", .hint = true, .seconds = "18.0"}));
    rows.push_back(EndRow("Ada", 1, false));
    rows.push_back(AnswerRow({.student = "O'Neil, Bob", .question = 2, .chosen = "none", .seconds = "30"}));
    rows.push_back(AnswerRow({.student = "Cy", .bank = results_test::OtherBank}));
    return rows;
  }

  // The record is written to a folder of its own, apart from the sources the bank is read from.
  TempDirectory sources, scratch;
  std::array<std::string, LevelCount> paths;
  ResultsBank bank;
  // Optional because a tally is made from the bank's identity, which exists only after SetUp.
  std::optional<ResultsTally> tally;
  Diagnostics diagnostics;
};

TEST_F(ResultsReportTest, TheTextNamesWhatWasReadTheStudentsTheQuestionsAndTheFlags) {
  Read(ClassRows());
  ASSERT_TRUE(diagnostics.faults.empty());
  // The counts of records and malformed rows are passed in: the text says 2 rows were skipped
  // although this reading had no faults.
  const std::string text = ResultsReportText(*tally, &bank, {1, 2});
  const std::string tri = paths[0], eas = paths[1];
  // Ada's time is ten answers of 6.2 seconds and one of 18, 80 seconds in all, shown as 0:01:20;
  // 10 right of 11 is 90.9 %. Her path ends in 2 for the one answer at level 2.
  const std::string expected =
      "Bank " + DigestText(bank.digest) + ": 12 answers and 1 run end read from 1 record\n"
      "2 malformed rows skipped\n"
      "1 row of other banks counted apart:\n"
      "  77aa00bb11cc22dd: 1 row\n"
      "\n"
      "Students: 2\n"
      " runs answers   right   on task highest  completed  student\n"
      "    1      11  90.9 %   0:01:20       2  no         Ada\n"
      "  path 11111111112  (an answer a digit)\n"
      "    1       1   0.0 %   0:00:30       1  no         O'Neil, Bob\n"
      "  path 1  (an answer a digit)\n"
      "\n"
      "Questions asked: 3 of 5\n"
      "level question   asked   right  wrong1  wrong2    none    hint   median\n"
      "    1        1      10 100.0 %       0       0       0       0    6.2 s\n"
      "  " + tri + ":1  question t1?\n"
      "    1        2       1   0.0 %       0       0       1       0   30.0 s\n";
  // Compares only up to the long question, because where that line is cut depends on the length of
  // the temporary path. It is checked by its start, end and width instead.
  ASSERT_EQ(text.substr(0, expected.size()), expected);
  // The long question is cut to end in the last column, Ω a column like any letter.
  const std::size_t lineStart = expected.size(), lineEnd = text.find('\n', lineStart);
  const std::string cut = text.substr(lineStart, lineEnd - lineStart);
  std::size_t columns = 0;
  // Counts the bytes that start a character: in UTF-8 the following bytes have 10 as their top two
  // bits. Ω is the bytes CE A9, of which only the first counts.
  for (char c : cut) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  EXPECT_TRUE(cut.starts_with("  " + tri + ":6  What is the resistance in Ω")) << cut;
  EXPECT_TRUE(cut.ends_with("...")) << cut;
  EXPECT_EQ(columns, 79u) << cut;
  // Level 2 question 1 earns two flags, as its one ask was answered with wrong1. Level 1 question
  // 2 was left unanswered, which counts as an ask not right but points to no wrong answer, so it
  // gets no key error flag.
  EXPECT_TRUE(text.substr(lineEnd + 1)
                  .starts_with("    2        1       1   0.0 %       1       0       0       1   18.0 s\n"
                               "  " + eas + ":1  question eas.txt?\n"
                               "\n"
                               "Flags: 4\n"
                               "  level 1 question 1 (" + tri + ":1): too easy for its level: right in 10 of 10 asks (100.0 %)\n"
                               "  level 1 question 2 (" + tri + ":6): below chance: right in 0 of 1 ask (0.0 %); check the marked answer\n"
                               "  level 2 question 1 (" + eas + ":1): below chance: right in 0 of 1 ask (0.0 %); check the marked answer\n"
                               "  level 2 question 1 (" + eas + ":1): likely key error: wrong1 chosen 1 time, the right answer 0 times\n"))
      << text.substr(lineEnd + 1);
}

TEST_F(ResultsReportTest, WithoutABankTheQuestionsStandAloneAndNothingReadIsSaidSo) {
  std::vector<std::string> rows = ClassRows();
  // Both names hold a character that starts a terminal control sequence, one as escape and one as
  // the single byte 9b. In the report it becomes "?" and the rest of the name stays.
  rows.push_back(AnswerRow({.student = "Eve\x1b[2J"}));
  rows.push_back(AnswerRow({.student = "Mal\x9b" "2J"}));
  Read(rows);
  const std::string text = ResultsReportText(*tally, nullptr, {1, 0});
  EXPECT_NE(text.find("  no         Eve?[2J\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  no         Mal?2J\n"), std::string::npos) << text;
  // Without a bank the total is unknown, so the "of 5" goes, and with it the files, lines and
  // texts of the questions. The flags stay, since they rest on the answers alone.
  EXPECT_NE(text.find("Questions asked: 3\n"), std::string::npos) << text;
  EXPECT_EQ(text.find(paths[0]), std::string::npos) << text;
  EXPECT_NE(text.find("  level 1 question 1: too easy"), std::string::npos) << text;

  // An empty record against the bank: every heading still appears with its zero, and the flags say
  // none.
  Read({});
  EXPECT_EQ(ResultsReportText(*tally, &bank, {1, 0}),
            "Bank " + DigestText(bank.digest) + ": 0 answers and 0 run ends read from 1 record\n"
            "\nStudents: 0\n\nQuestions asked: 0 of 5\n\nFlags: none\n");
}

TEST_F(ResultsReportTest, TheCsvHasAQuestionARowWithItsPlaceTextFiguresAndFlags) {
  Read(ClassRows());
  const std::string csv = QuestionsCsv(*tally, &bank);
  // The CSV keeps the long text whole where the report cuts it, and quotes it because it holds a
  // comma. Percentages and seconds are bare numbers, and two flags of one question share the last
  // column, joined by a semicolon.
  const std::string expected =
      "level,question,file,line,text,asked,right,right_percent,wrong1,wrong2,none,hint,median_seconds,flags\r\n"
      "1,1," + paths[0] + ",1,question t1?,10,10,100.0,0,0,0,0,6.2,too easy\r\n"
      "1,2," + paths[0] + ",6,\"What is the resistance in Ω of two 100 Ω resistors in parallel, and of the same two "
      "in series?\",1,0,0.0,0,0,1,0,30.0,below chance\r\n"
      "2,1," + paths[1] + ",1,question eas.txt?,1,0,0.0,1,0,0,1,18.0,below chance; key error (wrong1)\r\n";
  EXPECT_EQ(csv, expected);
  // Without a bank the file, line and text columns are left empty rather than dropped, so the
  // figures keep their places.
  EXPECT_TRUE(QuestionsCsv(*tally, nullptr).find("\r\n1,1,,,,10,10,100.0,") != std::string::npos);
}

}  // namespace
