// A bank written by hand under a code tree of its own (every byte stands
// for itself) loads and shows its texts: nothing in the program depends on
// the packer's tree.
#include <string>

#include "bank/decode_line.h"
#include "bank/question_bank.h"
#include "bank/text_layout.h"
#include "bank_test_files.h"
#include "console/console.h"
#include "fixture_bank.h"

namespace {

using HandMadeBankTest = MemoryBankTest;

TEST_F(HandMadeBankTest, LoadsAndShowsItsTexts) {
  const std::string arrow = "\xFD\xFC\xFD\xF9\xFD\xF7";  // byte 26, which a line cannot hold as such
  const std::string one = QuestionGroupText("Level one?", "yes", "no", "maybe", "A hint.") + EndGroupText();
  const std::string gate =
      QuestionGroupText("Which gate has this table?Z2A B | YZ2" "0 1 | 1ZZIt is not AND.@filler", "XOR",
                        "A " + arrow + " B", "NOR", "Inputs differZ1give 1.");
  PutIdentityBank(keys, {one, one, gate + EndGroupText(), one});

  LoadBank("");
  ASSERT_EQ(QuestionBank.questionCount[3], 1);
  const QuestionRecord& record = Question(3, 1);

  ClearScreen();
  ShowLaidOutText(DecodeLine(record.questionText));
  for (int k = 1; k <= 3; ++k) {
    WriteText(DecodeLine(StoredAnswer(record, k)));
    EndLine();
  }
  ShowLaidOutText("      " + DecodeLine(record.hint));
  EXPECT_EQ(Row(1), "Which gate has this table?");
  EXPECT_EQ(Row(2), "    A B | Y");
  EXPECT_EQ(Row(3), "    0 1 | 1");
  EXPECT_EQ(Row(4), "");
  EXPECT_EQ(Row(5), "It is not AND.");
  EXPECT_EQ(Row(6), "XOR");
  EXPECT_EQ(Row(7), "A \x1A B");
  EXPECT_EQ(Row(8), "NOR");
  EXPECT_EQ(Row(9), "      Inputs differ");
  EXPECT_EQ(Row(10), "  give 1.");
  EXPECT_EQ(TheScreen().CursorRow(), 11);
}

}  // namespace
