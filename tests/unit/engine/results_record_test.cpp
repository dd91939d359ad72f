// The rows the drill appends to a results record: one an answer, as the
// judge sees it, and one at the end of the run.
#include "engine/results_record.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "bank/csv.h"
#include "drill_test_bank.h"
#include "engine/judge.h"
#include "engine/selection.h"
#include "temp_directory.h"

namespace {

// The tests using this path run on scripted platforms that hold the file in memory or refuse it,
// so no such file appears on disk.
constexpr const char* RecordPath = "record.csv";
// The loaded bank's digest, as start-up notes it.
constexpr std::uint64_t BankDigest = 0xfedcba9876543210ULL;

// The fields of each row, each row ended by CR LF.
std::vector<std::vector<std::string>> Rows(const std::string& file) {
  EXPECT_TRUE(file.empty() || file.ends_with("\r\n")) << "the last row is not ended";
  std::vector<std::vector<std::string>> rows;
  const CsvReader::RowSink take = [&](const CsvRow& row) {
    EXPECT_FALSE(row.fault) << row.fault->text;
    // Copies the fields into strings of their own, so the rows outlive the reader and the text it
    // was fed.
    rows.emplace_back(row.fields.begin(), row.fields.end());
  };
  CsvReader reader({}, file.size());
  reader.Feed(file, take);
  reader.End(take);
  return rows;
}

class ResultsRecordTest : public DrillTest {
 protected:
  void SetUp() override {
    DrillTest::SetUp();
    // Record times are written in local time, so the zone is pinned; otherwise the expected stamps
    // would change with the machine's setting. The tzset call makes the new value take effect.
    setenv("TZ", "UTC0", 1);
    tzset();
  }
  // Draws a question, lets `millis` pass and answers with the digit.
  void Answer(int digit, int millis, bool hint = false) {
    // The order matters: the time in the row runs from the draw to the judging, so the wait has to
    // fall between them. It moves the virtual clock and costs no real time.
    SelectQuestion();
    platform.Wait(millis);
    if (hint) NoteHintSeen();
    platform.QueueKey('x');
    JudgeAnswer(digit);
  }
};

TEST_F(ResultsRecordTest, EachAnswerAndTheRunsEndGiveOneRowEach) {
  StartResultsRecord(RecordPath, "Ada, \"the\" student", "0123456789abcdef");
  NoteBankLoaded(BankDigest);
  NoteFormat("choice");
  // Right at level 1 moves the drill up a level, wrong at level 2 back down.
  Answer(RightDigit(), 6200, true);
  NoteFormat("bomber");
  Answer(WrongDigit(), 18000);
  NoteFormat("race");
  // Digit 0 matches none of the three answers: the row says "none" for the choice and counts it as
  // not correct.
  Answer(0, 950);
  RecordRunEnd();

  // A file that was never written becomes empty text with no rows, so the size check fails plainly
  // instead of an empty optional being read.
  const std::vector<std::vector<std::string>> rows = Rows(platform.FileHeld(RecordPath).value_or(""));
  ASSERT_EQ(rows.size(), 4u);
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), RecordColumns.size());
    EXPECT_EQ(row[RecordColumn::Student], "Ada, \"the\" student");
    EXPECT_EQ(row[RecordColumn::Run], "0123456789abcdef");
    EXPECT_EQ(row[RecordColumn::Bank], "fedcba9876543210");
  }
  EXPECT_EQ(rows[0][RecordColumn::Time], "2027-01-01T00:00:06+00:00");
  // The question is drawn at random, so its number is taken from the row itself here and checked
  // to be at least 1 further down.
  const std::vector<std::string> first(rows[0].begin() + RecordColumn::Row, rows[0].end());
  EXPECT_EQ(first, (std::vector<std::string>{"answer", "1", rows[0][RecordColumn::QuestionNumber], "choice", "right", "yes",
                                             "yes", "6.2", "2", "", ""}));
  const std::vector<std::string> second(rows[1].begin() + RecordColumn::Row, rows[1].end());
  EXPECT_EQ(second, (std::vector<std::string>{"answer", "2", rows[1][RecordColumn::QuestionNumber], "bomber", "wrong1", "no",
                                              "no", "18.0", "1", "", ""}));
  EXPECT_EQ(rows[2][RecordColumn::Chosen], "none");
  EXPECT_EQ(rows[2][RecordColumn::Correct], "no");
  EXPECT_EQ(rows[2][RecordColumn::Seconds], "0.9");  // 950 ms, to a tenth
  // The end row leaves the answer's columns empty and gives the level reached, 1, and the average:
  // 1 right of 3 is 33.3.
  const std::vector<std::string> end(rows[3].begin() + RecordColumn::Row, rows[3].end());
  EXPECT_EQ(end, (std::vector<std::string>{"end", "", "", "", "", "", "", "", "1", "33.3", "no"}));
  EXPECT_GE(std::stoi(rows[0][RecordColumn::QuestionNumber]), 1);
}

TEST_F(ResultsRecordTest, WithoutARecordFileNothingIsWrittenAndNothingIsLost) {
  // StartResultsRecord is not called, so the notes and rows have nowhere to go, and that must not
  // count as a failure.
  NoteBankLoaded(BankDigest);
  Answer(RightDigit(), 100);
  RecordRunEnd();
  EXPECT_EQ(platform.FileHeld(RecordPath), std::nullopt);
  EXPECT_EQ(RecordFailure(), std::nullopt);
}

TEST_F(ResultsRecordTest, RowsThatCannotBeWrittenAreCountedAndTheRunGoesOn) {
  struct FullDisk : ScriptedPlatform {
    int AppendToFile(const std::string&, std::string_view) override { return ENOSPC; }
  } fullDisk;
  // This takes the place of the fixture's platform, so the key has to be queued on fullDisk; the
  // fixture's Answer would queue it on the other one. The two rows lost are the answer and the
  // run's end.
  InstallPlatform(fullDisk);
  StartResultsRecord(RecordPath, "Ada", "0123456789abcdef");
  NoteBankLoaded(BankDigest);
  SelectQuestion();
  fullDisk.QueueKey('x');
  JudgeAnswer(RightDigit());
  RecordRunEnd();
  EXPECT_EQ(RecordFailure(), "drillrun: cannot write the results record record.csv: no space left on the device;\n2 rows lost");
}

// A class on one server: twenty drills append to one file at once, and
// every row arrives whole, none torn or mixed with another.
TEST(SharedRecordTest, TwentyDrillsAppendingAtOnceKeepEveryRowWhole) {
  // Passes appends on to the base class, which writes real files, because processes cannot share a
  // file held in memory. The rest stays scripted.
  struct RealFiles : ScriptedPlatform {
    int AppendToFile(const std::string& path, std::string_view bytes) override {
      return Platform::AppendToFile(path, bytes);
    }
  };
  TempDirectory dir;
  const std::string path = (dir / "class.csv").string();
  constexpr int Drills = 20, Answers = 500;
  std::vector<pid_t> children;
  for (int drill = 0; drill < Drills; ++drill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      RealFiles files;
      InstallPlatform(files);
      // The run's identifier is made from the drill's number, which the student's name carries
      // too, so a row mixed from two drills shows as a mismatch between the two fields.
      StartResultsRecord(path, "student " + std::to_string(drill), DigestText(static_cast<std::uint64_t>(drill)));
      NoteBankLoaded(BankDigest);
      NoteFormat("choice");
      for (int answer = 0; answer < Answers; ++answer) RecordAnswer(1 + answer % 4, 1 + answer % 300, 1, true, 1);
      // Reports lost rows through the exit status and skips the test framework's own shutdown in
      // the child. No end row is written, so the file should hold exactly 20 * 500 = 10000 rows.
      _exit(RecordFailure() ? 1 : 0);
    }
    children.push_back(child);
  }
  // Every child is waited for before the file is read, or rows still being written would be
  // missing from the count.
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::vector<std::vector<std::string>> rows = Rows(ReadFile(path));
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(Drills * Answers));
  std::map<std::string, int> byStudent;
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), RecordColumns.size());
    // The number starts after the 8 characters of "student ".
    EXPECT_EQ(row[RecordColumn::Run], DigestText(static_cast<std::uint64_t>(std::stoi(row[RecordColumn::Student].substr(8)))));
    ++byStudent[row[RecordColumn::Student]];
  }
  EXPECT_EQ(byStudent.size(), static_cast<std::size_t>(Drills));
  for (const auto& [student, count] : byStudent) EXPECT_EQ(count, Answers) << student;
}

// A comma, a quote or a line break brings quotes around the field, and quotes inside it are
// doubled; plain and empty text stay bare.
TEST(RecordFieldsTest, CsvQuotesOnlyWhatNeedsItAndTimesCarryTheirOffset) {
  const struct {
    const char* text;
    const char* field;
  } fields[] = {{"Ada", "Ada"}, {"a,b", "\"a,b\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""}, {"two\nlines", "\"two\nlines\""}, {"", ""}};
  for (const auto& f : fields) EXPECT_EQ(CsvField(f.text), f.field) << f.text;

  // POSIX counts the offset westward, so CET-1 lies one hour east of UTC and the stamp ends in
  // +01:00.
  setenv("TZ", "CET-1", 1);
  tzset();
  EXPECT_EQ(IsoLocalTime(ScriptedPlatform::ScriptStartTime), "2027-01-01T01:00:00+01:00");
  setenv("TZ", "UTC0", 1);
  tzset();
  EXPECT_EQ(IsoLocalTime(ScriptedPlatform::ScriptStartTime + 59), "2027-01-01T00:00:59+00:00");
}

}  // namespace
