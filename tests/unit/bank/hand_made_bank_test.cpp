// A bank written by hand under a code tree of its own (every byte stands
// for itself) loads and shows its texts: nothing in the program depends on
// the packer's tree.
#include <string>

#include "bank/question_bank.h"
#include "bank_test_files.h"
#include "engine/drill_state.h"
#include "engine/judge.h"
#include "fixture_bank.h"

namespace {

using HandMadeBankTest = MemoryBankTest;

TEST_F(HandMadeBankTest, LoadsAndShowsItsTexts) {
  const std::string arrow = "\xFD\xFC\xFD\xF9\xFD\xF7";  // byte 26, which a line cannot hold as such
  const std::string one = QuestionGroupText("Level one?", "yes", "no", "maybe", "A hint.") + EndGroupText();
  const std::string gate =
      QuestionGroupText("Which gate has this table?Z2A B | YZ2" "0 1 | 1ZZIt is not AND.@filler", "XOR",
                        "A " + arrow + " B", "NOR", "Inputs differZ1give 1.");
  PutIdentityBank(platform, {one, one, gate + EndGroupText(), one});

  LoadBank("");
  ASSERT_EQ(QuestionBank.questionCount[3], 1);

  // The judge's review: the question screen, then the hint screen.
  AnswerOrder = {0, 1, 2, 3};
  const auto review = [] { OfferQuestionReview(1, 3); };
  platform.QueueKey('a');
  RunUntilKeysRunOut(review);
  EXPECT_EQ(Row(1), "Which gate has this table?");
  EXPECT_EQ(Row(2), "    A B | Y");
  EXPECT_EQ(Row(3), "    0 1 | 1");
  EXPECT_EQ(Row(4), "");
  EXPECT_EQ(Row(5), "It is not AND.");
  EXPECT_EQ(Row(8), "1: XOR");
  EXPECT_EQ(Row(9), "2: A \x1A B");
  EXPECT_EQ(Row(10), "3: NOR");

  // Again, with k for the question's pause prompt: the hint screen is left waiting.
  platform.QueueKeys("ak");
  RunUntilKeysRunOut(review);
  EXPECT_EQ(Row(1), "Hint:");
  EXPECT_EQ(Row(4), "Inputs differ");
  EXPECT_EQ(Row(5), "  give 1.");
}

}  // namespace
