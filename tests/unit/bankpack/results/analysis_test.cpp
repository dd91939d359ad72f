// The item analysis's tables and flags, from records made by hand.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bankpack/results/analysis.h"
#include "bankpack/results/item_flags.h"
#include "bankpack/results/record_reader.h"
#include "results_test_support.h"
#include "temp_directory.h"

namespace {

using results_test::Answer;
using results_test::AnswerRow;
using results_test::Append;
using results_test::Asks;
using results_test::EndRow;
using results_test::Record;

// Holds what a test looks at once the record has been read; the record file itself is gone by
// then.
struct Analysed {
  ResultsTally tally;
  Diagnostics diagnostics;
};

// Writes the rows to a temporary record and reads it with the real reader, so the tests cover the
// reader and the tally together. With no bank given, the tally takes the bank of the first row.
Analysed Analyse(const std::vector<std::string>& rows, std::optional<BankIdentity> bank = std::nullopt) {
  TempDirectory dir;
  Analysed analysed{ResultsTally(bank), Diagnostics()};
  const std::string path = dir.Write("class.csv", Record(rows));
  // What Take returns goes back to the reader. That is how a row the tally turns down becomes a
  // fault with the row's line number.
  ReadRecord(path, [&](const ResultsRow& row) { return analysed.tally.Take(row); }, analysed.diagnostics);
  return analysed;
}

// Keeps the order of FlagsOf, so the tests that compare these lists fix the order of the flags as
// well.
std::vector<std::string> FlagLabels(const QuestionFigures& figures) {
  std::vector<std::string> labels;
  for (const ItemFlag& flag : FlagsOf(figures)) labels.push_back(FlagLabel(flag));
  return labels;
}

TEST(ResultsAnalysisTest, StudentsHaveTheirRunsAnswersTimeHighestLevelAndPath) {
  // Fields that are not named keep the helper's defaults, a right answer among them. Ada has two
  // runs, told apart by the run id: levels 1 and 2 in the first, 3 and 4 in the second. Bob has
  // one answer and no end row.
  const Analysed analysed = Analyse({
      AnswerRow({.student = "Ada", .level = 1, .question = 1, .seconds = "6.2", .levelAfter = 2}),
      AnswerRow({.student = "Bob", .level = 1, .question = 2, .chosen = "none", .seconds = "30"}),
      AnswerRow({.student = "Ada", .level = 2, .question = 1, .chosen = "wrong1", .hint = true, .seconds = "18.0"}),
      EndRow("Ada", 1, false),
      AnswerRow({.student = "Ada", .level = 3, .question = 4, .seconds = "4.1", .levelAfter = 4,
                 .run = "00000000000000b2"}),
      AnswerRow({.student = "Ada", .level = 4, .question = 4, .seconds = "2.0", .levelAfter = 4,
                 .run = "00000000000000b2"}),
      EndRow("Ada", 4, true, "00000000000000b2"),
  });
  const ResultsTally& tally = analysed.tally;
  EXPECT_TRUE(analysed.diagnostics.faults.empty());
  EXPECT_EQ(tally.answers, 5u);
  EXPECT_EQ(tally.runEnds, 2u);
  ASSERT_EQ(tally.students.size(), 2u);

  const StudentFigures& ada = tally.students.at("Ada");
  EXPECT_EQ(ada.runs.size(), 2u);
  EXPECT_EQ(ada.answers, 4u);
  EXPECT_EQ(ada.right, 3u);
  // Times are added up in whole tenths of a second, so 6.2 counts as 62 and the sum is exact.
  EXPECT_EQ(ada.tenths, 62u + 180u + 41u + 20u);
  EXPECT_EQ(ada.highestLevel, 4);
  // One completed run is enough: Ada's first run ended without completing.
  EXPECT_TRUE(ada.completed);
  // The path runs on from one run to the next.
  EXPECT_EQ(ada.path.Digits(), "1234");

  const StudentFigures& bob = tally.students.at("Bob");
  // Bob's run counts although the record has no end row for it, as when a game is cut off.
  EXPECT_EQ(bob.runs.size(), 1u);
  EXPECT_EQ(bob.right, 0u);
  EXPECT_EQ(bob.highestLevel, 1);
  EXPECT_FALSE(bob.completed);

  // Questions are keyed by level first and then by number, so this is question 1 of level 2.
  const QuestionFigures& asked = tally.questions.at({2, 1});
  EXPECT_EQ(asked.asked, 1u);
  EXPECT_EQ(asked.chosen[static_cast<int>(Chosen::FirstWrong)], 1u);
  EXPECT_EQ(asked.hints, 1u);
  EXPECT_EQ(tally.questions.at({1, 2}).chosen[static_cast<int>(Chosen::None)], 1u);
  EXPECT_EQ(tally.questions.at({4, 4}).seconds.MedianTenths(), 20);
  EXPECT_EQ(tally.questions.size(), 5u);
}

TEST(ResultsAnalysisTest, EachFlagStandsAtTheQuestionMadeToShowItAndNowhereElse) {
  // All the rows are for level 1, and each question number stands for one situation at or near a
  // limit. Question 6 also shows that 12 asks are too few to say that a wrong answer distracts
  // nobody: wrong1 is not chosen there and gets no flag, while 20 asks are enough for questions 3
  // and 7.
  std::vector<std::string> rows;
  Append(rows, Asks(10, 1, 1, "right"));  // too easy: all of ten
  Append(rows, Asks(9, 1, 2, "right"));   // nine asks are too few to tell
  Append(rows, Asks(19, 1, 3, "right"));  // 95 % of 20 is not more than 95 %, and nobody takes wrong2
  Append(rows, Asks(1, 1, 3, "wrong1"));
  Append(rows, Asks(1, 1, 4, "right"));   // below chance, both wrong answers taken more than the right one
  Append(rows, Asks(3, 1, 4, "wrong1"));
  Append(rows, Asks(2, 1, 4, "wrong2"));
  // One right answer in three is chance itself and not below it, and a wrong answer chosen as
  // often as the right one is no key error.
  for (const char* chosen : {"right", "wrong1", "wrong2"}) Append(rows, Asks(1, 1, 5, chosen));  // a third exactly
  // Right in 5 of 12 asks, 41.7 %, is above chance, but wrong2 with 7 is still chosen more often.
  Append(rows, Asks(5, 1, 6, "right"));   // a key error, but not below chance
  Append(rows, Asks(7, 1, 6, "wrong2"));
  Append(rows, Asks(10, 1, 7, "right"));  // half the games ended without a digit: neither wrong answer taken
  // An ask that ended without a choice still counts as an ask, so question 7 has 20 asks and is
  // right in only half of them.
  Append(rows, Asks(10, 1, 7, "none"));
  const Analysed analysed = Analyse(rows);
  const auto flags = [&](int question) { return FlagLabels(analysed.tally.questions.at({1, question})); };
  using Names = std::vector<std::string>;
  EXPECT_EQ(flags(1), Names{"too easy"});
  EXPECT_EQ(flags(2), Names{});
  EXPECT_EQ(flags(3), Names{"distracts nobody (wrong2)"});
  // The extra parentheses are needed: without them the macro would take the commas between the
  // braces as separating its own arguments.
  EXPECT_EQ(flags(4), (Names{"below chance", "key error (wrong1)", "key error (wrong2)"}));
  EXPECT_EQ(flags(5), Names{});
  EXPECT_EQ(flags(6), Names{"key error (wrong2)"});
  EXPECT_EQ(flags(7), (Names{"distracts nobody (wrong1)", "distracts nobody (wrong2)"}));

  // Each flag says its figures.
  const auto text = [&](int question, std::size_t k) {
    const QuestionFigures& figures = analysed.tally.questions.at({1, question});
    // The at call throws when the question has fewer flags than expected, which fails the test
    // instead of reading past the end.
    return FlagText(FlagsOf(figures).at(k), figures);
  };
  EXPECT_EQ(text(1, 0), "too easy for its level: right in 10 of 10 asks (100.0 %)");
  EXPECT_EQ(text(4, 0), "below chance: right in 1 of 6 asks (16.7 %); check the marked answer");
  EXPECT_EQ(text(4, 1), "likely key error: wrong1 chosen 3 times, the right answer 1 time");
  EXPECT_EQ(text(3, 0), "wrong2 distracts nobody: never chosen in 20 asks");
}

TEST(ResultsAnalysisTest, RowsOfAnotherBankAreCountedApartByBank) {
  // Three rows belong to the other bank, two answers and the one run end, and a single answer
  // belongs to the helper's own bank. The other bank comes first, which matters for the second
  // half of the test.
  const std::vector<std::string> rows = {
      AnswerRow({.bank = results_test::OtherBank}),
      AnswerRow({.student = "Bob", .question = 2}),
      AnswerRow({.student = "Cy", .bank = results_test::OtherBank}),
      EndRow("Cy", 1, false, results_test::Run, results_test::OtherBank),
  };
  // Given the bank, the rows of others are left out of every table.
  const Analysed given = Analyse(rows, BankIdentity{0x0c5d2e91f4a7b388u, {10, 10, 10, 10}});
  EXPECT_EQ(given.tally.Bank(), 0x0c5d2e91f4a7b388u);
  // The count is of rows of all kinds, so the run end is included beside the two answers.
  EXPECT_EQ(given.tally.otherBanks, (std::map<std::uint64_t, std::size_t>{{0x77aa00bb11cc22ddu, 3}}));
  EXPECT_EQ(given.tally.students.size(), 1u);
  EXPECT_EQ(given.tally.answers, 1u);
  EXPECT_EQ(given.tally.runEnds, 0u);
  // Without it, the bank is the first row's.
  const Analysed first = Analyse(rows);
  // The same rows now give the opposite result, because the first row belongs to the other bank:
  // its three rows are tallied and Bob's is the one set apart.
  EXPECT_EQ(first.tally.Bank(), 0x77aa00bb11cc22ddu);
  EXPECT_EQ(first.tally.otherBanks, (std::map<std::uint64_t, std::size_t>{{0x0c5d2e91f4a7b388u, 1}}));
  EXPECT_EQ(first.tally.answers, 2u);
  EXPECT_EQ(first.tally.runEnds, 1u);
}

TEST(ResultsAnalysisTest, AQuestionTheBanksLevelLacksIsAMalformedRow) {
  // The bank has 2 questions at level 2, so question 3 does not exist and question 2 is the last
  // that does. The bad row comes first to show that reading goes on after it.
  const Analysed analysed =
      Analyse({AnswerRow({.level = 2, .question = 3}), AnswerRow({.level = 2, .question = 2})},
              BankIdentity{0x0c5d2e91f4a7b388u, {5, 2, 5, 5}});
  ASSERT_EQ(analysed.diagnostics.faults.size(), 1u);
  EXPECT_EQ(analysed.diagnostics.faults[0].line, 2);
  EXPECT_EQ(analysed.diagnostics.faults[0].message, "level 2 of the bank holds 2 questions, and no question 3");
  // Only the good row was tallied; the rejected one left no trace in the count.
  EXPECT_EQ(analysed.tally.answers, 1u);
}

TEST(ResultsAnalysisTest, BeyondAHundredOtherBanksTheirRowsAreCountedTogether) {
  // Rows go straight to the tally here, with no record file. The tally's own bank is 1, so each id
  // from 2 upwards is another bank.
  ResultsTally tally(BankIdentity{1, {1, 1, 1, 1}});
  ResultsRow row{.student = "Ada", .levelAfter = 1, .level = 1, .question = 1};
  // The loop runs OtherBanksNamed + 2 times with a new bank each time. That fills the list of
  // named banks and leaves two rows for the shared count.
  for (std::uint64_t bank = 2; bank < 2 + ResultsTally::OtherBanksNamed + 2; ++bank) {
    row.bank = bank;
    // A row of another bank is no fault, also after the list of names is full.
    EXPECT_FALSE(tally.Take(row));
  }
  // The list stops growing at its limit, so a record with a great many bank ids cannot swell it,
  // and the rows beyond it are still counted.
  EXPECT_EQ(tally.otherBanks.size(), ResultsTally::OtherBanksNamed);
  EXPECT_EQ(tally.otherBanksRowsUnnamed, 2u);
}

}  // namespace
