// The question files feed the integrity check: a packed bank verifies, an
// edited or undigested one leaves the run unverified.
#include <string>
#include <vector>

#include "bank/bank_format.h"
#include "bank/line_digest.h"
#include "bank_test_files.h"
#include "engine/integrity.h"
#include "fixture_bank.h"
#include "scripted_console.h"

namespace {

class BankIntegrityTest : public ScriptedConsoleTest {
 protected:
  static bool Verified() {
    TestIntegrityCheck();
    return RunVerified();
  }
};

// The index of the end group's first line.
std::size_t EndGroupStart(const std::vector<std::string>& lines) {
  std::size_t group = 0;
  while (!lines.at(group + GroupLines - 1).starts_with(EndGroupMark)) group += GroupLines;
  return group;
}

TEST_F(BankIntegrityTest, PackedBankVerifies) {
  LoadFixtureBank();
  EXPECT_TRUE(Verified()) << UnverifiedReason();
}

TEST_F(BankIntegrityTest, EditedOrUndigestedFileLeavesTheRunUnverified) {
  enum class Change { EditQuestionLine, DropDigest };
  for (const Change change : {Change::EditQuestionLine, Change::DropDigest}) {
    SCOPED_TRACE(change == Change::EditQuestionLine ? "edited line" : "no digest");
    PutBankFilesFrom(platform, FIXTURE_DATA_DIR);
    std::vector<std::string> lines = SplitDosLines(*platform.FileHeld("DODUVID.hfe"));
    if (change == Change::EditQuestionLine) {
      std::string& answer = lines.at(1);
      answer[0] = answer[0] == 'A' ? 'B' : 'A';
    } else {
      lines.at(EndGroupStart(lines)).clear();
    }
    platform.PutFile("DODUVID.hfe", DosLines(lines));
    LoadBank("");
    EXPECT_FALSE(Verified());
    EXPECT_NE(UnverifiedReason().find("DODUVID.hfe"), std::string::npos) << UnverifiedReason();
  }
}

TEST_F(BankIntegrityTest, DigestCoversEachQuestionLineAsRead) {
  // Of a long line only the 248 bytes read count; the end group's lines do not.
  const std::vector<std::string> question = {std::string(300, 'q'), "right", "wrong", "other", "hint"};
  std::uint64_t digest = DigestStart;
  for (const std::string& line : question) digest = DigestAddLine(digest, line.substr(0, MaxTextLength));
  const std::string file =
      DosLines(question) + DosLines({DigestText(digest), "ignored", "lines", "here", "/* end"});
  PutIdentityBank(platform, {file, file, file, file});
  LoadBank("");
  EXPECT_TRUE(Verified()) << UnverifiedReason();
}

}  // namespace
