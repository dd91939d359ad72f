// The bank a record is analysed against, from its sources or its packed files.
#include <array>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "bank/line_digest.h"
#include "bankpack/results/results_bank.h"
#include "packer_test_support.h"

namespace {

using packer_test::QuestionSource;

TEST(ResultsBankTest, SourcesAndTheirPackedFilesGiveOneDigestAndTheQuestionsInFileOrder) {
  TempDirectory sourceDir, packedDir;
  // The first level starts with a comment and a blank line, so that a question's line in the
  // source differs from its line in the packed file. A level given as an empty string still gets
  // one question from Sources, as the counts at the end show.
  const std::array<SourceFile, LevelCount> sources = packer_test::Sources(
      {"# two questions\n\n" + QuestionSource("t1") + "\n" + QuestionSource("t2"), "", "", QuestionSource("h1")});
  const std::array<std::string, LevelCount> paths = packer_test::WriteSources(sourceDir, sources);
  // Packs into a second folder, so that each folder holds the bank in one form only.
  ASSERT_EQ(PackBankFiles(paths, packedDir.Path().string()).status, RunStatus::Done);

  const ResultsBankRead fromSources = ReadResultsBank(sourceDir.Path().string());
  const ResultsBankRead fromPacked = ReadResultsBank(packedDir.Path().string());
  ASSERT_EQ(fromSources.status, RunStatus::Done) << fromSources.errors.front();
  ASSERT_EQ(fromPacked.status, RunStatus::Done) << fromPacked.errors.front();

  // The digest the drill writes in the bank column: the five files packed, in order.
  std::array<std::string, BankFileCount> files;
  std::array<std::string_view, BankFileCount> views;
  // Assigns from right to left: the string in files owns the bytes and the view points into it, so
  // files has to live as long as views.
  for (int k = 0; k < BankFileCount; ++k) views[k] = files[k] = ReadFile(packedDir / BankFileNames[k]);
  EXPECT_EQ(fromSources.bank.digest, DigestBank(views));
  EXPECT_EQ(fromPacked.bank.digest, DigestBank(views));

  const std::vector<QuestionPlace>& trivial = fromSources.bank.questions[0];
  ASSERT_EQ(trivial.size(), 2u);
  EXPECT_EQ(trivial[0].file, paths[0]);
  EXPECT_EQ(trivial[0].line, 3);
  EXPECT_EQ(trivial[1].line, 9);
  EXPECT_EQ(trivial[1].text, "question t2?");
  const std::vector<QuestionPlace>& packed = fromPacked.bank.questions[0];
  ASSERT_EQ(packed.size(), 2u);
  EXPECT_EQ(packed[0].file, (packedDir / "DODUVID.hft").string());
  EXPECT_EQ(packed[0].line, 1);
  EXPECT_EQ(packed[1].line, 6);
  EXPECT_EQ(packed[1].text, "question t2?");
  EXPECT_EQ(fromPacked.bank.Identity().questions, (std::array<int, LevelCount>{2, 1, 1, 1}));
  EXPECT_EQ(fromSources.bank.QuestionCount(), 5u);
}

TEST(ResultsBankTest, AFolderWithoutABankOrWithAFaultyOneIsRefused) {
  TempDirectory empty, faulty;
  packer_test::WriteSources(faulty, packer_test::Sources({"", "Q: lacks the rest\n", "", ""}));
  // An empty folder and a faulty source end in different statuses: nothing to read is
  // CannotReadOrWrite, while a source that was read but breaks the rules is Faults.
  const struct {
    std::string folder;
    RunStatus status;
    std::string error;
  } cases[] = {
      {empty.Path().string(), RunStatus::CannotReadOrWrite,
       "bankpack: the folder " + empty.Path().string() +
           " holds no source (.txt, .gift, .xml or .csv) named for level 1 (tri), and no packed bank (no \"decodesq\")"},
      {faulty.Path().string(), RunStatus::Faults,
       "bankpack: the sources in " + faulty.Path().string() + " have 1 fault; bankpack --check " +
           faulty.Path().string() + " names them"},
  };
  for (const auto& c : cases) {
    const ResultsBankRead read = ReadResultsBank(c.folder);
    EXPECT_EQ(read.status, c.status);
    // The whole list is compared, so exactly one error is expected for each folder.
    EXPECT_EQ(read.errors, std::vector<std::string>{c.error});
  }
  // A packed bank that breaks its format says how, as unpacking it would.
  empty.Write("decodesq", "nonsense\r\n");
  // With a file named decodesq the folder that was empty now counts as a packed bank, and the
  // status changes to Faults. This has to come after the loop, which needs the folder empty.
  const ResultsBankRead broken = ReadResultsBank(empty.Path().string());
  EXPECT_EQ(broken.status, RunStatus::Faults);
  ASSERT_FALSE(broken.errors.empty());
  EXPECT_NE(broken.errors.front().find("decodesq"), std::string::npos) << broken.errors.front();
}

}  // namespace
