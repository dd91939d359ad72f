// The bankpack command itself, run as a separate process.
#include <sys/stat.h>

#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "bankpack/bank_packer.h"
#include "bankpack_command.h"
#include "packer_test_support.h"

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own `scratch`. The
// runs within one test share it: the sources and the bank lie there, and so does the captured
// output, which is why a folder given as the source holds more than the four levels.
class BankpackCommand : public ::testing::Test {
 protected:
  // `limits` go before the command, in the same shell.
  CommandResult Run(const std::string& arguments, const std::string& limits = "") {
    // The results come back as strings, so a test can hold several runs side by side and compare
    // them.
    return RunBankpack(arguments, scratch, limits);
  }

  // Every path gets a leading space, so the result can be appended straight to an option or a
  // directory name. The single quotes keep the shell from splitting a path, which must itself hold
  // no single quote. Paths a, b, c and d give " 'a' 'b' 'c' 'd'".
  std::string SourceArguments(const std::array<std::string, LevelCount>& paths) {
    std::string arguments;
    for (const std::string& path : paths) arguments += " '" + path + "'";
    return arguments;
  }

  TempDirectory scratch;
};

TEST_F(BankpackCommand, HelpNamesTheModesTheLevelNamesAndExitCodes) {
  const CommandResult result = Run("--help");
  EXPECT_EQ(result.exitCode, 0);
  // Each piece is searched for separately, so the help may change around the pieces, but the
  // spacing inside one must match exactly.
  for (const char* line : {"bankpack --out DIR [--report] tri.txt eas.txt med.txt har.txt | FOLDER",
                           "bankpack --check [--report]", "bankpack --unpack DIR --out FOLDER",
                           "tri, eas, med or har (or trivial, easy, medium, hard) as a word part"}) {
    EXPECT_NE(result.out.find(line), std::string::npos) << line;
  }
  EXPECT_NE(result.out.find("0  the bank was packed"), std::string::npos);
  EXPECT_NE(result.out.find("1  the sources (or the packed bank) have faults"), std::string::npos);
  EXPECT_NE(result.out.find("2  usage error"), std::string::npos);
}

TEST_F(BankpackCommand, HelpNamesFormatGuideAndVersionIsTheProjectVersion) {
  // From the build tree no installed guide stands beside the program.
  EXPECT_NE(Run("--help").out.find("  data/FORMAT.md in the source; installed, share/doc/drillrun/FORMAT.md\n"),
            std::string::npos);
  const CommandResult result = Run("--version");
  EXPECT_EQ(result.exitCode, 0);
  // DRILLRUN_VERSION has to be a string literal, because the compiler joins it to its neighbours.
  // Equality also rules out extra output.
  EXPECT_EQ(result.out, "bankpack " DRILLRUN_VERSION "\n");
}

TEST_F(BankpackCommand, UsageErrorsExitWithTwo) {
  // The leading space lets the list follow any option. The test never creates these files, and the
  // reasons expected are about the arguments, so those must be judged before a source is opened.
  const std::string four = " a.txt b.txt c.txt d.txt";
  const struct {
    std::string arguments;
    const char* reason;
  } cases[] = {
      {"", "no output directory"},
      {"--out", "--out needs a directory"},
      {"--out x a.txt b.txt c.txt", "four source files are needed"},
      {"--out x" + four + " e.txt", "four source files are needed, one per level, or one folder; 5 given"},
      {"--out x --out y" + four, "--out is given twice"},
      {"--verbose --out x" + four, "unknown option --verbose"},
      {"--out x tri.txt 01-tri.txt med.txt har.txt", "\"tri.txt\" and \"01-tri.txt\" both name level 1 (tri)"},
      {"--check --out x" + four, "--check writes nothing; leave out --out"},
      {"--report" + four, "no output directory (--out DIR), and no --check"},
      {"--unpack bank", "--unpack needs --out FOLDER"},
      {"--unpack bank --out src --report", "--unpack goes with --out alone"},
      {"--unpack bank --out src a.txt", "--unpack takes no source files"},
  };
  for (const auto& c : cases) {
    const CommandResult result = Run(c.arguments);
    // I/O errors share this exit code, so only the reason and the usage line below show that the
    // arguments were at fault.
    EXPECT_EQ(result.exitCode, ExitUsageOrIoError) << c.arguments;
    EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("usage: bankpack"), std::string::npos) << result.err;
  }
}

TEST_F(BankpackCommand, UnreadableSourceIsAnIoError) {
  // Sources({}) passes four empty texts, and each becomes one well-formed question. The path
  // replaced next is then the only thing wrong.
  std::array<std::string, LevelCount> paths = packer_test::WriteSources(scratch, packer_test::Sources({}));
  // The replacement keeps "med" as a word part, so the file still names its level and the run gets
  // as far as reading it.
  paths[2] = (scratch / "missing-med.txt").string();
  const CommandResult result = Run("--out " + (scratch / "bank").string() + SourceArguments(paths));
  EXPECT_EQ(result.exitCode, ExitUsageOrIoError);
  EXPECT_NE(result.err.find("cannot read " + paths[2] + ": No such file or directory"), std::string::npos)
      << result.err;
  // Not even the output directory may appear when a source cannot be read.
  EXPECT_FALSE(std::filesystem::exists(scratch / "bank"));
}

TEST_F(BankpackCommand, ASourceThatIsNoFileOrTooLargeIsRefusedAtOnce) {
  // A FIFO with no writer would block an ordinary open, /dev/zero never
  // ends, and a source of more than 16 MB is no question bank.
  const std::string fifo = (scratch / "fifo.txt").string();
  // Asserted, because without the FIFO its row would fail over a missing file instead.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string huge = (scratch / "huge.txt").string();
  // resize_file works only on a file that exists, so an empty one is made first.
  std::ofstream{huge}.close();
  // 16 << 20 is 16,777,216 bytes; one more is the smallest size over the limit. Growing the file
  // this way spares writing the bytes.
  std::filesystem::resize_file(huge, (std::uintmax_t{16} << 20) + 1);
  const struct {
    std::string source;
    std::string reason;
  } cases[] = {
      {fifo, "it is a FIFO, not a regular file"},
      {"/dev/zero", "it is a device, not a regular file"},
      {scratch.Path().string(), "it is a directory, not a regular file"},
      {huge, "it is larger than 16 MB, more than any question bank needs"},
  };
  // Names that say no level, so the odd source keeps its place in the order given.
  std::array<SourceFile, LevelCount> sources = packer_test::Sources({});
  for (int level = 0; level < LevelCount; ++level) sources[level].name = "part" + std::to_string(level + 1) + ".txt";
  for (const auto& c : cases) {
    std::array<std::string, LevelCount> paths = packer_test::WriteSources(scratch, sources);
    // The other three sources are well formed, so whatever is refused must be this one.
    paths[1] = c.source;
    const CommandResult result = Run("--out " + (scratch / "bank").string() + SourceArguments(paths));
    EXPECT_EQ(result.exitCode, ExitUsageOrIoError) << c.source;
    // The whole of standard error is compared: one line, with no usage text after it.
    EXPECT_EQ(result.err, "bankpack: cannot read " + c.source + ": " + c.reason + "\n");
    EXPECT_FALSE(std::filesystem::exists(scratch / "bank"));
  }
}

#if !defined(__SANITIZE_ADDRESS__)  // the sanitizer's shadow memory does not fit a small address space
// The limit is set by `ulimit -v`, which counts in kilobytes, in the same shell that then starts
// the command, so the command inherits it. The "; " at its end separates the two.
TEST_F(BankpackCommand, RunningOutOfMemoryIsAnIoErrorNotACrash) {
  // Five megabytes of questions take more to parse than the 60 MB the command
  // may have, of which libxml2 and the ICU data it loads map some 45.
  std::string many;
  // The loop stops with the first question that brings the text to 5,242,880 bytes or more. The
  // running number makes each question different.
  for (int n = 0; many.size() < (std::size_t{5} << 20); ++n) many += packer_test::QuestionSource(std::to_string(n));
  std::array<std::string, LevelCount> paths = packer_test::WriteSources(scratch, packer_test::Sources({"", many, "", ""}));
  const CommandResult result =
      Run("--out " + (scratch / "bank").string() + SourceArguments(paths), "ulimit -v 60000; ");
  EXPECT_EQ(result.exitCode, ExitUsageOrIoError);
  // An exact match, so no message from the runtime about an uncaught exception may slip in.
  EXPECT_EQ(result.err, "bankpack: out of memory\n");
}
#endif

TEST_F(BankpackCommand, FaultsExitWithOneAndWriteNothing) {
  // In "Q: A Zener?" the Z is the sixth character, hence column 6 below. The last level has a
  // question and nothing else.
  const std::array<std::string, LevelCount> paths =
      packer_test::WriteSources(scratch, packer_test::Sources({"", "Q: A Zener?\nA: a\nW: b\nW: c\nH: d\n", "", "Q: q\n"}));
  const CommandResult result = Run("--out " + (scratch / "bank").string() + SourceArguments(paths));
  EXPECT_EQ(result.exitCode, ExitSourceFaults);
  EXPECT_NE(result.err.find(paths[1] + ":1: column 6: a capital Z"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find(paths[3] + ":1: the question lacks its correct answer"), std::string::npos) << result.err;
  // One fault for the capital Z and one for the bare question: although that also lacks its wrong
  // answers and hint, it counts once.
  EXPECT_NE(result.err.find("2 faults; nothing written"), std::string::npos) << result.err;
  EXPECT_FALSE(std::filesystem::exists(scratch / "bank"));
}

TEST_F(BankpackCommand, PacksTheBankAndWarnsOnStderr) {
  // The long answer stands on the second line of its file, so the warning below carries ":2:".
  const std::array<SourceFile, LevelCount> sources =
      packer_test::Sources({"", "Q: q\nA: " + std::string(71, 'a') + "\nW: b\nW: c\nH: d\n", "", ""});
  const std::array<std::string, LevelCount> paths = packer_test::WriteSources(scratch, sources);
  const CommandResult result = Run("--out " + (scratch / "bank").string() + SourceArguments(paths));
  // A warning alone does not change the exit code.
  EXPECT_EQ(result.exitCode, ExitPacked);
  EXPECT_NE(result.err.find(paths[1] + ":2: warning: the correct answer is 71 characters long"), std::string::npos)
      << result.err;
  EXPECT_NE(result.out.find("packed 1 + 1 + 1 + 1 questions"), std::string::npos) << result.out;

  // The command writes what the library packs.
  std::array<SourceFile, LevelCount> named = sources;
  // The command knows its sources by their paths, so the library is given the same names to work
  // from.
  for (int level = 0; level < LevelCount; ++level) named[level].name = paths[level];
  const PackedBank bank = PackSources(named);
  for (int i = 0; i < BankFileCount; ++i) {
    EXPECT_EQ(ReadFile(scratch / "bank" / BankFileNames[i]), bank.files[i]) << BankFileNames[i];
  }
}

TEST_F(BankpackCommand, LevelsFollowTheFileNamesWhateverTheOrderAndAFolderWorks) {
  // One question more at each level, so the counts show the order packed.
  std::array<std::string, LevelCount> texts;
  for (int level = 0; level < LevelCount; ++level) {
    // Level 0 gets the tag 00, level 3 the tags 30 to 33. No two questions are alike, and the
    // counts come to 1, 2, 3 and 4.
    for (int n = 0; n <= level; ++n) texts[level] += packer_test::QuestionSource(std::to_string(level) + std::to_string(n));
  }
  const std::array<std::string, LevelCount> paths = packer_test::WriteSources(scratch, packer_test::Sources(texts));
  const std::string inLevelOrder = SourceArguments(paths);
  // Alphabetical order is eas, har, med, tri, which are the indexes 1, 3, 2 and 0.
  const std::string asTheShellSortsThem = SourceArguments({paths[1], paths[3], paths[2], paths[0]});
  // The folder comes last, when the banks a and b already lie in it beside the sources, so it also
  // shows that these do not get in the way.
  const struct {
    const char* out;
    std::string sources;
  } runs[] = {{"a", inLevelOrder}, {"b", asTheShellSortsThem}, {"c", " " + scratch.Path().string()}};
  for (const auto& run : runs) {
    const CommandResult result = Run("--out " + (scratch / run.out).string() + run.sources);
    EXPECT_EQ(result.exitCode, ExitPacked) << result.err;
    EXPECT_NE(result.out.find("packed 1 + 2 + 3 + 4 questions"), std::string::npos) << result.out;
  }
  for (const char* name : BankFileNames) {
    // Checked first, since otherwise three empty files would pass as equal.
    EXPECT_FALSE(ReadFile(scratch / "a" / name).empty()) << name;
    EXPECT_EQ(ReadFile(scratch / "b" / name), ReadFile(scratch / "a" / name)) << name;
    EXPECT_EQ(ReadFile(scratch / "c" / name), ReadFile(scratch / "a" / name)) << name;
  }
}

TEST_F(BankpackCommand, CheckSaysWhatPackingSaysAndWritesNothing) {
  const std::string longAnswer = "Q: q\nA: " + std::string(71, 'a') + "\nW: b\nW: c\nH: d\n";
  const std::array<std::array<std::string, LevelCount>, 2> banks = {{
      {"", longAnswer, "", ""},                        // packs, with a warning
      {"", longAnswer, "Q: A Zener?\n", "q: lower\n"},  // faults
  }};
  for (const auto& texts : banks) {
    const std::string sources = SourceArguments(packer_test::WriteSources(scratch, packer_test::Sources(texts)));
    const CommandResult check = Run("--check" + sources);
    // Clears the bank of the round before, so packing starts from the same state for both sets of
    // texts.
    std::filesystem::remove_all(scratch / "bank");
    const CommandResult pack = Run("--out " + (scratch / "bank").string() + sources);
    EXPECT_EQ(check.exitCode, pack.exitCode);
    // Comparing the complete text covers the warnings, the faults and their order, for a bank that
    // packs as well as for one that does not.
    EXPECT_EQ(check.err, pack.err);
    EXPECT_NE(check.err.find("warning: the correct answer is 71 characters long"), std::string::npos) << check.err;
    // After the first round's packing a bank exists, after the second's none does; checking must
    // say the same either way.
    const CommandResult checkAgain = Run("--check" + sources);
    EXPECT_EQ(checkAgain.err, check.err);
  }
  // Nothing but the sources and the captured output is in the folder after a check.
  std::filesystem::remove_all(scratch / "bank");
  // The sources of the second round are still in the folder, so this check of the folder finds
  // their faults.
  const CommandResult check = Run("--check --report " + scratch.Path().string());
  EXPECT_EQ(check.exitCode, ExitSourceFaults);
  EXPECT_NE(check.out.find("report on level 1"), std::string::npos) << check.out;
  // Directory order is unspecified; the set sorts the names. A leftover bank or temporary file
  // would show up as an extra name.
  std::set<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(scratch.Path())) left.insert(entry.path().filename());
  EXPECT_EQ(left, (std::set<std::string>{"tri.txt", "eas.txt", "med.txt", "har.txt", "out.txt", "err.txt"}));
}

}  // namespace
