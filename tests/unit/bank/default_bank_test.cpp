// The default bank as the student sees it: enough questions per level,
// none twice, three different answers each, every text within its screen.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "bank/decode_line.h"
#include "bank/question_bank.h"
#include "bank/text_layout.h"
#include "console/console.h"
#include "fixture_bank.h"
#include "scripted_console.h"

namespace {

class DefaultBankTest : public ScriptedConsoleTest {
 protected:
  void SetUp() override {
    ScriptedConsoleTest::SetUp();
    LoadBank(BANK_DATA_DIR);
  }

  // Rows a laid-out text takes when written from the given column of row 1,
  // and the longest of them.
  static std::pair<int, std::size_t> LaidOut(const std::string& text, int column) {
    ClearScreen();
    MoveCursor(column, 1);
    ShowLaidOutText(text);
    const int rows = TheScreen().CursorRow() - 1;
    std::size_t widest = 0;
    for (int row = 1; row <= rows; ++row) widest = std::max(widest, Row(row).size());
    return {rows, widest};
  }

  // Lower case with runs of blanks as one, so texts that differ only there count as alike.
  static std::string Normalised(const std::string& text) {
    std::string folded;
    for (char c : text) {
      if (c == ' ' && (folded.empty() || folded.back() == ' ')) continue;
      folded.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (!folded.empty() && folded.back() == ' ') folded.pop_back();
    return folded;
  }
};

TEST_F(DefaultBankTest, EveryLevelHasAtLeastSixtyDistinctQuestionsThatFitTheirScreens) {
  std::set<std::string> seen;
  for (int level = 1; level <= LevelCount; ++level) {
    EXPECT_GE(QuestionBank.questionCount[level], 60) << LevelShortNames[level - 1];
    for (int number = 1; number <= QuestionBank.questionCount[level]; ++number) {
      const QuestionRecord& record = Question(level, number);
      const std::string question = DecodeLine(record.questionText);
      const std::string where = std::string(LevelShortNames[level - 1]) + " question " + std::to_string(number) + ": " + question;

      EXPECT_TRUE(seen.insert(Normalised(question)).second) << "twice: " << where;

      const auto [questionRows, questionWidth] = LaidOut(question, 1);
      EXPECT_LE(questionRows, 3) << where;
      EXPECT_LE(questionWidth, 78u) << where;

      std::set<std::string> answers;
      for (int k = 1; k <= 3; ++k) {
        const std::string answer = DecodeLine(StoredAnswer(record, k));
        EXPECT_FALSE(answer.empty()) << where;
        EXPECT_LE(answer.size(), 70u) << where << " / " << answer;
        answers.insert(Normalised(answer));
      }
      EXPECT_EQ(answers.size(), 3u) << "answers alike: " << where;

      // Shown after an answer at column 5 of row 10, behind six blanks.
      const std::string hint = DecodeLine(record.hint);
      EXPECT_LE(hint.size(), MaxTextLength) << where;
      const auto [hintRows, hintWidth] = LaidOut("      " + hint, 5);
      EXPECT_LE(hintRows, 3) << where << " / hint: " << hint;
      EXPECT_LE(hintWidth, 80u) << where;
    }
  }
}

}  // namespace
