// A results row's fields read into what the analysis counts, and the header.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bankpack/results/record_row.h"
#include "results_test_support.h"

namespace {

// The reader takes views, so this lays views over the caller's strings; only the vector of views
// is local to the call.
ResultsRowRead Read(const std::vector<std::string>& fields) {
  const std::vector<std::string_view> views(fields.begin(), fields.end());
  return ReadResultsRow(views);
}

TEST(ResultsRowTest, AnswerAndEndRowsAsRecordsHoldThem) {
  // Every value set here is meant to be told apart in the checks below. The run and the bank are
  // not set, so the numbers expected for them are the defaults of AnswerFields.
  const std::vector<std::string> answer = results_test::AnswerFields(
      {.student = "Ada", .level = 2, .question = 31, .chosen = "wrong2", .hint = true, .seconds = "18.0",
       .levelAfter = 1});
  const ResultsRowRead read = Read(answer);
  // Stops the test on a fault, since the row's values are worth checking only when there is none.
  ASSERT_FALSE(read.fault) << *read.fault;
  EXPECT_FALSE(read.row.runEnd);
  EXPECT_EQ(read.row.student, "Ada");
  EXPECT_EQ(read.row.run, 0x5f1c09a2b7e3d411u);
  EXPECT_EQ(read.row.bank, 0x0c5d2e91f4a7b388u);
  EXPECT_EQ(read.row.level, 2);
  EXPECT_EQ(read.row.question, 31);
  EXPECT_EQ(read.row.chosen, Chosen::SecondWrong);
  EXPECT_TRUE(read.row.hint);
  // Seconds are held as a whole number of tenths: "18.0" becomes 180.
  EXPECT_EQ(read.row.tenths, 180);
  EXPECT_EQ(read.row.levelAfter, 1);

  const ResultsRowRead end = Read(results_test::EndFields("Ada", 4, true));
  ASSERT_FALSE(end.fault) << *end.fault;
  EXPECT_TRUE(end.row.runEnd);
  EXPECT_EQ(end.row.levelAfter, 4);
  EXPECT_TRUE(end.row.completed);

  // The decimal may be left out: "7" is seven seconds, 70 tenths.
  std::vector<std::string> wholeSeconds = answer;
  wholeSeconds[RecordColumn::Seconds] = "7";
  EXPECT_EQ(Read(wholeSeconds).row.tenths, 70);
}

// Each case spoils one column of a row that is otherwise well formed, so the fault found can only
// come from that column.
TEST(ResultsRowTest, EachColumnOutOfItsLayoutIsNamedWithWhatItHolds) {
  const std::vector<std::string> answer = results_test::AnswerFields({});
  const std::vector<std::string> end = results_test::EndFields("Ada", 1, false);
  // Most values lie just past a limit: month 13, a run of 15 digits, question 301, an average of
  // 100.1. "no" under correct is a valid word that contradicts the chosen answer. Forty f's show
  // that a long value is cut to 32 characters and dots. In the last case the control character
  // counts as one "?" both as the byte 9b and as the pair c2 9b; its literal is split because the
  // 2 would otherwise be read as part of the hex escape.
  const struct {
    const std::vector<std::string>& row;
    RecordColumn::Place column;
    std::string value;
    std::string fault;
  } cases[] = {
      {answer, RecordColumn::Time, "2026-12-20 09:41:07", "the time column holds \"2026-12-20 09:41:07\", not a time such as"},
      {answer, RecordColumn::Time, "2026-13-20T09:41:07+01:00", "the time column holds \"2026-13-20T09:41:07+01:00\", not"},
      {answer, RecordColumn::Time, "2026-12-20T09:41:07Z", "not a time such as 2026-12-20T09:41:07+01:00"},
      {answer, RecordColumn::Student, "", "the student column is empty"},
      {answer, RecordColumn::Run, "5f1c09a2b7e3d41", "the run column holds \"5f1c09a2b7e3d41\", not 16 hex digits"},
      {answer, RecordColumn::Bank, "0c5d2e91f4a7b38g", "the bank column holds \"0c5d2e91f4a7b38g\", not 16 hex digits"},
      {answer, RecordColumn::Row, "start", "the row column holds \"start\", not answer or end"},
      {answer, RecordColumn::Level, "5", "the level column holds \"5\", not a level from 1 to 4"},
      {answer, RecordColumn::QuestionNumber, "0", "the question column holds \"0\", not a question's number from 1 to 300"},
      {answer, RecordColumn::QuestionNumber, "301", "not a question's number from 1 to 300"},
      {answer, RecordColumn::QuestionNumber, "-1", "not a question's number"},
      {answer, RecordColumn::Format, "quiz", "the format column holds \"quiz\", not choice, bomber, submarine or race"},
      {answer, RecordColumn::Chosen, "wrong3", "the chosen column holds \"wrong3\", not right, wrong1, wrong2 or none"},
      {answer, RecordColumn::Correct, "no", "the correct column says no to the answer right"},
      {answer, RecordColumn::Hint, "maybe", "the hint column holds \"maybe\", not yes or no"},
      {answer, RecordColumn::Seconds, "6.25", "the seconds column holds \"6.25\", not seconds to a tenth such as 12.5"},
      {answer, RecordColumn::Seconds, "12345678", "not seconds to a tenth"},
      {answer, RecordColumn::Run, std::string(40, 'f'), "the run column holds \"" + std::string(32, 'f') + "...\", not"},
      {answer, RecordColumn::Seconds, ".5", "not seconds to a tenth"},
      {answer, RecordColumn::LevelAfter, "0", "the level_after column holds \"0\", not a level from 1 to 4"},
      {answer, RecordColumn::Average, "50.0", "an answer row leaves the average column empty; it holds \"50.0\""},
      {end, RecordColumn::Level, "1", "an end row leaves the level column empty; it holds \"1\""},
      {end, RecordColumn::Seconds, "6.2", "an end row leaves the seconds column empty"},
      {end, RecordColumn::Average, "100.1", "the average column holds \"100.1\", not a percentage to a tenth"},
      {end, RecordColumn::Completed, "", "the completed column holds \"\", not yes or no"},
      // A message stays on one line whatever the value holds.
      {answer, RecordColumn::Format, "two\r\nlines", "the format column holds \"two??lines\", not"},
      {answer, RecordColumn::Format, "csi\x9b" "2J\xc2\x9b", "the format column holds \"csi?2J?\", not"},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case, so that no earlier value is left in the row; the column's place
    // serves as the index.
    std::vector<std::string> fields = c.row;
    fields[c.column] = c.value;
    const ResultsRowRead read = Read(fields);
    ASSERT_TRUE(read.fault) << c.column << " " << c.value;
    // Looks for a part of the message, as several cases give only the piece that matters to them.
    EXPECT_NE(read.fault->find(c.fault), std::string::npos) << *read.fault << "\nnot: " << c.fault;
  }
  // The number of columns is a fault of the row as a whole, and names no column.
  std::vector<std::string> shortRow = answer;
  shortRow.pop_back();
  EXPECT_EQ(Read(shortRow).fault, "the row has 14 columns, not the 15 of the header");
}

TEST(ResultsRowTest, TheHeaderIsTheColumnsInOrderAndNothingElse) {
  std::vector<std::string> header;
  for (const RecordColumnLayout& column : RecordColumns) header.emplace_back(column.name);
  // The header is written out in full here, so a name changed in RecordColumns fails this test
  // instead of changing both sides together.
  EXPECT_EQ(RecordHeader(),
            "time,student,run,bank,row,level,question,format,chosen,correct,hint,seconds,level_after,average,completed");
  // Gives no value for a good header, or else the first thing wrong with it.
  const auto problem = [](const std::vector<std::string>& fields) {
    const std::vector<std::string_view> views(fields.begin(), fields.end());
    return HeaderProblem(views);
  };
  EXPECT_FALSE(problem(header));
  // Columns are counted from 1 in messages: Bank has index 3 and is reported as column 4.
  std::vector<std::string> renamed = header;
  renamed[RecordColumn::Bank] = "bank_id";
  EXPECT_EQ(problem(renamed), "column 4 of the header is \"bank_id\", not \"bank\"");
  // One name less and one name more are told apart: the first message gives the number of columns
  // found, the second the number that should have been there.
  std::vector<std::string> shorter(header.begin(), header.end() - 1);
  EXPECT_EQ(problem(shorter), "the header ends after 14 columns");
  std::vector<std::string> longer = header;
  longer.emplace_back("comment");
  EXPECT_EQ(problem(longer), "the header goes on after its 15 columns");
}

}  // namespace
