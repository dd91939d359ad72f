/*
 * Tests how a run is judged verified, from two sides: the lines written to the screen, and the
 * lines of question files, fed one by one and then closed with the digest recorded for the file.
 * TestIntegrityCheck is called before the verdict and its reason are read. The verdict outlives a
 * single check, so independent cases within one test need a reset between them.
 */
#include "shell/integrity.h"

#include <gtest/gtest.h>

#include "scripted_console.h"
#include "shell/text_digest.h"
#include "shell/title_screens.h"

namespace {

using IntegrityTest = ScriptedConsoleTest;

TEST_F(IntegrityTest, TheProgramsOwnScreensKeepTheRunVerified) {
  ShowTitleScreen();
  ShowReleaseScreen();
  ShowStartInstructions();
  TestIntegrityCheck();
  EXPECT_TRUE(RunVerified());
  EXPECT_EQ(UnverifiedReason(), "");
}

TEST_F(IntegrityTest, ALineThatIsNotABuiltInTextMarksTheRunUnverifiedForGood) {
  WriteTextLine("DIFFICULTY is ADJUSTED to CHALLENGE WITHOUT FRUSTRATING the user. Beginner");
  TestIntegrityCheck();
  EXPECT_FALSE(RunVerified());
  EXPECT_NE(UnverifiedReason().find("own texts"), std::string::npos);
  // A built-in screen shown afterwards must not clear the mark.
  ShowReleaseScreen();
  TestIntegrityCheck();
  EXPECT_FALSE(RunVerified());
}

TEST_F(IntegrityTest, QuestionFileDigestsAreComparedFilePerFile) {
  const std::vector<std::string> lines = {"question", "right", "wrong", "wrong too", "hint"};
  // The digest is chained: each line is added to the result of the lines before it, so their order
  // counts.
  std::uint64_t digest = DigestStart;
  for (const auto& line : lines) digest = DigestAddLine(digest, line);

  struct Case {
    std::string recorded;
    std::vector<std::string> fed;
    bool verified;
    std::string reason;
  };
  // The third case joins the first two lines and feeds an empty one, so the characters are the
  // same and only the line boundaries differ; the digest must notice that. A recorded text that is
  // no digest is reported like a missing one, not as a changed file.
  const std::vector<Case> cases = {
      {DigestText(digest), lines, true, ""},
      {DigestText(digest), {"question", "right", "wrong", "wrong too", "hint!"}, false, "has been changed"},
      {DigestText(digest), {"questionright", "", "wrong", "wrong too", "hint"}, false, "has been changed"},
      {"", lines, false, "no check digest"},
      {"/* not a digest", lines, false, "no check digest"},
  };
  for (const Case& c : cases) {
    ResetIntegrityCheck();
    for (const auto& line : c.fed) FeedQuestionLine(line);
    CheckQuestionFileDigest(c.recorded, "DODUVID.hfe");
    TestIntegrityCheck();
    EXPECT_EQ(RunVerified(), c.verified) << c.recorded;
    // For the verified case the reason sought is empty, which is found in any string.
    EXPECT_NE(UnverifiedReason().find(c.reason), std::string::npos) << UnverifiedReason();
    if (!c.verified) {
      EXPECT_NE(UnverifiedReason().find("DODUVID.hfe"), std::string::npos);
    }
  }
}

TEST_F(IntegrityTest, EachFileStartsADigestOfItsOwn) {
  std::uint64_t digest = DigestAddLine(DigestStart, "second file line");
  FeedQuestionLine("first file line");
  CheckQuestionFileDigest(DigestText(DigestAddLine(DigestStart, "first file line")), "DODUVID.hft");
  FeedQuestionLine("second file line");
  // Matches only if the check of the first file closed its digest: were that line still included,
  // this value would differ.
  CheckQuestionFileDigest(DigestText(digest), "DODUVID.hfe");
  TestIntegrityCheck();
  EXPECT_TRUE(RunVerified());
}

}  // namespace
