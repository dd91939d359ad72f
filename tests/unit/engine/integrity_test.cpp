/*
 * Feeds the integrity check from its two sides, the lines written to the screen and the digests of
 * the question files, and reads the verdict back. Each test first supplies its input, then runs
 * TestIntegrityCheck, and only then asks RunVerified and UnverifiedReason. The verdict is shared
 * state, and a failure sticks until ResetIntegrityCheck.
 */
#include "engine/integrity.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "bank/line_digest.h"
#include "bank/question_bank.h"
#include "engine/text_lines.h"
#include "scripted_console.h"

namespace {

// A table of texts as a screen of the program would register it; mutable
// here, so a test can change it in memory as a tamperer would.
std::array<std::string_view, 2> SampleTexts = {"first sample line", "second sample line"};
// Built from its own literals rather than from SampleTexts, so changing the table in a test leaves
// this digest as it was.
constexpr std::uint64_t SampleDigest =
    DigestLines(std::array<std::string_view, 2>{"first sample line", "second sample line"});

class IntegrityTest : public ScriptedConsoleTest {
 protected:
  void SetUp() override {
    ScriptedConsoleTest::SetUp();
    RegisterBuiltInTexts(SampleTexts, SampleDigest);
  }
};

TEST_F(IntegrityTest, RegisteredTextsKeepTheRunVerified) {
  WriteTextLine("first sample line");
  WriteBannerLine("second sample line");
  TestIntegrityCheck();
  EXPECT_TRUE(RunVerified());
  EXPECT_EQ(UnverifiedReason(), "");
}

TEST_F(IntegrityTest, ALineThatIsNotABuiltInTextMarksTheRunUnverifiedForGood) {
  WriteTextLine("first sample lin");
  TestIntegrityCheck();
  EXPECT_FALSE(RunVerified());
  EXPECT_NE(UnverifiedReason().find("own texts"), std::string::npos);
  EXPECT_LE(UnverifiedReason().size(), LineWidth) << UnverifiedReason();
  // A registered line written afterwards must not win the verdict back.
  WriteTextLine("first sample line");
  TestIntegrityCheck();
  EXPECT_FALSE(RunVerified());
}

TEST_F(IntegrityTest, ATableChangedInMemoryNoLongerMatchesItsCompiledDigest) {
  const std::string_view original = SampleTexts[1];
  SampleTexts[1] = "second sample line!";
  WriteTextLine("second sample line!");  // a member of the changed table, so only the digest sees it
  TestIntegrityCheck();
  SampleTexts[1] = original;  // the table outlives this test
  EXPECT_FALSE(RunVerified());
  EXPECT_NE(UnverifiedReason().find("own texts"), std::string::npos);
}

// A bank whose every file records the digest of its own lines, as the loader hands it up.
QuestionBankData BankOfDigests(const std::vector<std::string>& lines) {
  std::uint64_t digest = DigestStart;
  for (const auto& line : lines) digest = DigestAddLine(digest, line);
  QuestionBankData bank;
  for (int level = 1; level <= LevelCount; ++level) bank.fileDigests[level] = {DigestText(digest), digest};
  return bank;
}

TEST_F(IntegrityTest, QuestionFileDigestsAreComparedFilePerFile) {
  const std::vector<std::string> lines = {"question", "right", "wrong", "wrong too", "hint"};
  struct Case {
    std::string recorded;
    std::vector<std::string> read;
    bool verified;
    std::string reason;
  };
  // The digest of the unchanged lines, which every level's file shares in this test.
  const std::string recorded = BankOfDigests(lines).fileDigests[1].recorded;
  // The third case runs the first two lines together, so the digest has to depend on where a line
  // ends as well as on its characters.
  const std::vector<Case> cases = {
      {recorded, lines, true, ""},
      {recorded, {"question", "right", "wrong", "wrong too", "hint!"}, false, "has been changed"},
      {recorded, {"questionright", "", "wrong", "wrong too", "hint"}, false, "has been changed"},
      {"", lines, false, "no check digest"},
      {"/* not a digest", lines, false, "no check digest"},
  };
  for (const Case& c : cases) {
    // A failed case would otherwise leave every later one unverified.
    ResetIntegrityCheck();
    QuestionBankData bank = BankOfDigests(lines);
    // Only level 2's file is altered, pairing the recorded text of one set of lines with the
    // computed digest of another; the reason must therefore name that file.
    bank.fileDigests[2] = {c.recorded, BankOfDigests(c.read).fileDigests[2].computed};
    CheckQuestionFileDigests(bank);
    TestIntegrityCheck();
    EXPECT_EQ(RunVerified(), c.verified) << c.recorded;
    EXPECT_NE(UnverifiedReason().find(c.reason), std::string::npos) << UnverifiedReason();
    if (!c.verified) {
      EXPECT_NE(UnverifiedReason().find("DODUVID.hfe"), std::string::npos);
    }
    EXPECT_LE(UnverifiedReason().size(), LineWidth) << UnverifiedReason();
  }
}

TEST_F(IntegrityTest, TheFirstFileAtFaultInLevelOrderIsNamed) {
  QuestionBankData bank = BankOfDigests({"line"});
  // Level 4 is spoiled before level 3, yet the reason must name level 3's file, so the order of
  // levels decides and not the order of the changes.
  bank.fileDigests[4].computed = DigestStart;
  bank.fileDigests[3].recorded.clear();
  CheckQuestionFileDigests(bank);
  TestIntegrityCheck();
  EXPECT_EQ(UnverifiedReason(), "The secret words are withheld: DODUVID.hfm carries no check digest.");
}

}  // namespace
