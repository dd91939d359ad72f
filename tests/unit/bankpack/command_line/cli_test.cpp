// The bankpack command itself, run as a separate process.
#include <sys/stat.h>

#include <fstream>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "bank/line_digest.h"
#include "bankpack/command_line/exit_codes.h"
#include "bankpack/pack/bank_packer.h"
#include "bankpack/results/results_bank.h"
#include "bankpack_command.h"
#include "folder_snapshot.h"
#include "packer_test_support.h"
#include "results_test_support.h"

namespace {

// Runs the bankpack program through a shell and compares its exit code, both output streams and
// the files it writes with exact texts. BankpackCommand gives a test a scratch folder for the
// sources, the packed bank and the captured streams. BankpackResults adds a bank packed from a
// source folder of its own, and makes answer records whose rows carry that bank's digest. The
// command line has an older form made of options and a newer one made of command words; the tests
// cover both, and the last one runs them in pairs and expects the same result.
class BankpackCommand : public ::testing::Test {
 protected:
  // `limits` go before the command, in the same shell.
  CommandResult Run(const std::string& arguments, const std::string& limits = "") {
    return RunBankpack(arguments, scratch, limits);
  }

  // Each path gets a blank before it and single quotes around it, so the result can be appended
  // straight to an option and a path with blanks stays one argument. The paths themselves must
  // hold no single quote.
  std::string SourceArguments(const std::array<std::string, LevelCount>& paths) {
    std::string arguments;
    for (const std::string& path : paths) arguments += " '" + path + "'";
    return arguments;
  }

  // The captured streams land here as out.txt and err.txt beside the test's own files. A test that
  // lists the folder or passes it as a source folder has to reckon with them.
  TempDirectory scratch;
};

TEST_F(BankpackCommand, HelpNamesTheCommandsTheOlderFormTheLevelNamesAndExitCodes) {
  const CommandResult result = Run("--help");
  EXPECT_EQ(result.exitCode, 0);
  // Only fragments are looked for, so the rest of the help may change freely. Those with a line
  // break in them also fix where the text wraps.
  for (const char* line : {"bankpack pack --out DIR [--report] SOURCES", "bankpack check [--report] SOURCES",
                           "bankpack unpack BANK --out FOLDER", "bankpack export gift|xml|csv SOURCES | BANK --out FILE",
                           "bankpack results [--csv] RECORD... [FOLDER]", "bankpack help [COMMAND]",
                           "\n  report    check the sources and report", "bankpack --out DIR is\npack, --check is check",
                           "tri, eas, med or har (or trivial, easy, medium, hard) as its last word part"}) {
    EXPECT_NE(result.out.find(line), std::string::npos) << line;
  }
  EXPECT_NE(result.out.find("0  the bank was packed"), std::string::npos);
  EXPECT_NE(result.out.find("1  the sources (or the packed bank) have faults"), std::string::npos);
  EXPECT_NE(result.out.find("2  usage error"), std::string::npos);
  EXPECT_NE(result.out.find("With results: 0 when every row was read, 1 when rows were malformed or\n"
                            "a record was refused"),
            std::string::npos);
}

// Each command's own help, by --help or through help; the options it lists
// are checked against the manual page elsewhere.
TEST_F(BankpackCommand, EachCommandHasItsOwnHelp) {
  // The usage is compared as the start of the output, and what follows it is checked only for an
  // "Options:" heading.
  const struct {
    const char* command;
    const char* usage;
  } commands[] = {
      {"pack", "usage: bankpack pack --out DIR [--report] [--two-wrong first] [--encoding NAME]\n"},
      {"check", "usage: bankpack check [--report] [--two-wrong first] [--encoding NAME] SOURCES\n"},
      {"report", "usage: bankpack report [--two-wrong first] [--encoding NAME] SOURCES\n"},
      {"unpack", "usage: bankpack unpack BANK --out FOLDER\n"},
      {"export", "usage: bankpack export gift|xml|csv [--two-wrong first] [--encoding NAME]\n"},
      {"results", "usage: bankpack results [--csv] RECORD... [FOLDER]\n"},
      {"help", "usage: bankpack help [COMMAND]\n"},
  };
  for (const auto& c : commands) {
    const CommandResult own = Run(std::string(c.command) + " --help");
    EXPECT_EQ(own.exitCode, ExitDone) << c.command;
    EXPECT_EQ(own.err, "") << c.command;
    EXPECT_TRUE(own.out.starts_with(c.usage)) << own.out;
    EXPECT_NE(own.out.find("\nOptions:\n"), std::string::npos) << own.out;
    // The output of "COMMAND --help" is the yardstick: "help COMMAND" and "COMMAND -h" must give
    // the same bytes.
    EXPECT_EQ(Run(std::string("help ") + c.command).out, own.out) << c.command;
    EXPECT_EQ(Run(std::string(c.command) + " -h").out, own.out) << c.command;
  }
  EXPECT_EQ(Run("help").out, Run("--help").out);
}

TEST_F(BankpackCommand, HelpNamesFormatGuideAndVersionIsTheProjectVersion) {
  // From the build tree no installed guide stands beside the program.
  EXPECT_NE(Run("--help").out.find("  data/FORMAT.md in the source; installed, share/drillrun/sources/FORMAT.md\n"),
            std::string::npos);
  const CommandResult result = Run("--version");
  EXPECT_EQ(result.exitCode, 0);
  // DRILLRUN_VERSION is a string literal set by the build and joined to its neighbours, so this
  // line follows the project's version without being edited.
  EXPECT_EQ(result.out, "bankpack " DRILLRUN_VERSION "\n");
}

TEST_F(BankpackCommand, ShortFormsAnswerAsTheLongOnes) {
  for (const auto& [shortForm, longForm] : {std::pair{"-h", "--help"}, std::pair{"-V", "--version"}}) {
    const CommandResult shortResult = Run(shortForm);
    EXPECT_EQ(shortResult.exitCode, ExitDone) << shortForm;
    EXPECT_EQ(shortResult.err, "") << shortForm;
    // Two empty outputs would also be equal, so the short form must print something before it is
    // compared with the long one.
    EXPECT_NE(shortResult.out, "") << shortForm;
    EXPECT_EQ(shortResult.out, Run(longForm).out) << shortForm;
  }
}

// A usage error is one line for the problem and one for where to read
// more: the command's help when a command was named.
TEST_F(BankpackCommand, UsageErrorsExitWithTwoInTwoLines) {
  // These files are not created, so a case that expects a usage message also shows that the
  // arguments are judged before a source is opened.
  const std::string four = " a.txt b.txt c.txt d.txt";
  // A folder that exists. Given to results without a record before it, it must be taken for the
  // bank's folder and not for a record.
  const std::string folder = scratch.Path().string();
  // The problem is the text after "bankpack: " on the first line. The command is the one whose
  // help the second line points to; it is empty for the older form and for an unknown command
  // word.
  const struct {
    std::string arguments;
    std::string problem;
    const char* command;
  } cases[] = {
      {"", "no output directory (--out DIR), and no --check", ""},
      {"--out", "--out needs a directory", ""},
      {"--out x a.txt b.txt c.txt", "four source files are needed", ""},
      {"--out x" + four + " e.txt", "four source files are needed, one per level, or one folder; 5 given", ""},
      {"--out x --out y" + four, "--out is given twice", ""},
      {"--out=x --out y" + four, "--out is given twice", ""},
      {"--verbose --out x" + four, "unknown option --verbose", ""},
      {"--verbose=3 --out x" + four, "unknown option --verbose", ""},
      {"-v --out x" + four, "unknown option -v", ""},
      {"--check=yes" + four, "--check takes no value", ""},
      {"--help=me", "--help takes no value", ""},
      {"--out x tri.txt 01-tri.txt med.txt har.txt", "\"tri.txt\" and \"01-tri.txt\" both name level 1 (tri)", ""},
      {"--check --out x" + four, "--check writes nothing; leave out --out", ""},
      {"--report" + four, "no output directory (--out DIR), and no --check", ""},
      {"--unpack bank", "--unpack needs --out FOLDER for the sources", ""},
      {"--unpack bank --out src --report", "--unpack goes with --out alone", ""},
      {"--unpack bank --out src a.txt", "--unpack takes no source files", ""},
      {"--csv a.csv", "--csv goes with --results", ""},
      {"--results", "--results needs a record", ""},
      {"--results --check a.csv", "--results goes with --csv alone", ""},
      {"--results --out x a.csv", "--results goes with --csv alone", ""},
      {"--results " + folder, "--results needs a record before the folder " + folder, ""},
      {"packk a.txt", "unknown command \"packk\"; the commands are pack, check, report, unpack, export, results and help", ""},
      {"help packk", "help takes one command, one of pack, check, report, unpack, export, results and help", "help"},
      {"pack" + four, "pack needs --out DIR, the folder to write the bank into", "pack"},
      {"pack --out=x --csv" + four, "unknown option --csv", "pack"},
      {"pack --out=x --check" + four, "unknown option --check", "pack"},
      {"check --out x" + four, "unknown option --out", "check"},
      {"check --report=x" + four, "--report takes no value", "check"},
      {"check --two-wrong=second" + four, "--two-wrong takes \"first\": --two-wrong first", "check"},
      {"report a.txt b.txt", "\"a.txt\" names no level; a .txt source holds one level, which its name names (tri, eas, "
                             "med or har)", "report"},
      {"check", "no source given; give the files, or a folder", "check"},
      {"unpack --out src", "unpack takes one folder, the packed bank's; 0 given", "unpack"},
      {"unpack a b --out src", "unpack takes one folder, the packed bank's; 2 given", "unpack"},
      {"unpack bank", "unpack needs --out FOLDER, the folder to write the sources into", "unpack"},
      {"unpack --out", "--out needs a folder", "unpack"},
      {"export --out x", "export needs a format: gift, xml or csv", "export"},
      {"export pdf bank --out x", "export takes gift, xml or csv, not \"pdf\"", "export"},
      {"export gift bank", "export needs --out FILE, the file to write", "export"},
      {"export gift --out x", "export needs the sources, or the folder of a packed bank", "export"},
      {"export gift bank --out", "--out needs a file", "export"},
      {"results --csv", "results needs a record", "results"},
      {"results " + folder, "results needs a record before the folder " + folder, "results"},
      {"results --version a.csv", "unknown option --version", "results"},
  };
  for (const auto& c : cases) {
    const CommandResult result = Run(c.arguments);
    // "pack" gives "bankpack pack --help", and an empty command gives "bankpack --help" without a
    // double blank.
    const std::string help = std::string(*c.command ? "bankpack " : "bankpack") + c.command + " --help";
    EXPECT_EQ(result.exitCode, ExitUsageOrIoError) << c.arguments;
    EXPECT_EQ(result.out, "") << c.arguments;
    // These problems are written here only up to a point where the message goes on, so the start
    // and the closing help line are compared separately.
    if (c.problem.starts_with("four source files")) {
      EXPECT_TRUE(result.err.starts_with("bankpack: " + c.problem)) << result.err;
      EXPECT_TRUE(result.err.ends_with("\n" + help + " tells more\n")) << result.err;
    } else {
      EXPECT_EQ(result.err, "bankpack: " + c.problem + "\n" + help + " tells more\n") << c.arguments;
    }
  }
}

TEST_F(BankpackCommand, UnreadableSourceIsAnIoError) {
  // A level given no text gets one good question from Sources, so a test spells out only the
  // levels it is about.
  std::array<std::string, LevelCount> paths = packer_test::WriteSources(scratch, packer_test::Sources({}));
  // The other three sources are good, so the failure can only come from this path.
  paths[2] = (scratch / "missing-med.txt").string();
  const CommandResult result = Run("--out " + (scratch / "bank").string() + SourceArguments(paths));
  EXPECT_EQ(result.exitCode, ExitUsageOrIoError);
  EXPECT_NE(result.err.find("cannot read " + paths[2] + ": No such file or directory"), std::string::npos)
      << result.err;
  // The output folder is not even created when a source cannot be read.
  EXPECT_FALSE(std::filesystem::exists(scratch / "bank"));
}

TEST_F(BankpackCommand, ASourceThatIsNoFileOrTooLargeIsRefusedAtOnce) {
  // A FIFO with no writer would block an ordinary open, /dev/zero never
  // ends, and a source of more than 16 MB is no question bank.
  const std::string fifo = (scratch / "fifo.txt").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string huge = (scratch / "huge.txt").string();
  // Creates the empty file first, because resize_file works only on a file that exists.
  std::ofstream{huge}.close();
  // The size is 16 * 1048576 + 1 = 16777217 bytes, one more than the 16 MB the message speaks of.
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
    // The sources are written again for each case, so paths starts out good and only its second
    // entry is odd.
    std::array<std::string, LevelCount> paths = packer_test::WriteSources(scratch, sources);
    paths[1] = c.source;
    const CommandResult result = Run("--out " + (scratch / "bank").string() + SourceArguments(paths));
    EXPECT_EQ(result.exitCode, ExitUsageOrIoError) << c.source;
    // The whole of standard error is this one line: the arguments were in order, so there is no
    // pointer to the help as after a usage error.
    EXPECT_EQ(result.err, "bankpack: cannot read " + c.source + ": " + c.reason + "\n");
    EXPECT_FALSE(std::filesystem::exists(scratch / "bank"));
  }
}

#if !defined(__SANITIZE_ADDRESS__)  // the sanitizer's shadow memory does not fit a small address space
TEST_F(BankpackCommand, RunningOutOfMemoryIsAnIoErrorNotACrash) {
  // Five megabytes of questions take more to parse than the 60 MB the command
  // may have, of which libxml2 and the ICU data it loads map some 45.
  std::string many;
  // Stops at the first size of 5242880 bytes or more. The number in each question keeps them
  // distinct, so no complaint about repeated questions can take the place of the memory error.
  for (int n = 0; many.size() < (std::size_t{5} << 20); ++n) many += packer_test::QuestionSource(std::to_string(n));
  std::array<std::string, LevelCount> paths = packer_test::WriteSources(scratch, packer_test::Sources({"", many, "", ""}));
  // ulimit -v counts in units of 1024 bytes and holds for what the same shell starts afterwards,
  // so it limits this one command and not the test program.
  const CommandResult result =
      Run("--out " + (scratch / "bank").string() + SourceArguments(paths), "ulimit -v 60000; ");
  EXPECT_EQ(result.exitCode, ExitUsageOrIoError);
  EXPECT_EQ(result.err, "bankpack: out of memory\n");
}
#endif

TEST_F(BankpackCommand, FaultsExitWithOneAndWriteNothing) {
  // Level 2 has a capital Z after the five characters "Q: A ", hence column 6. Level 4 has a
  // question and nothing else.
  const std::array<std::string, LevelCount> paths =
      packer_test::WriteSources(scratch, packer_test::Sources({"", "Q: A Zener?\nA: a\nW: b\nW: c\nH: d\n", "", "Q: q\n"}));
  const CommandResult result = Run("--out " + (scratch / "bank").string() + SourceArguments(paths));
  EXPECT_EQ(result.exitCode, ExitFaults);
  EXPECT_NE(result.err.find(paths[1] + ":1: column 6: a capital Z"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find(paths[3] + ":1: the question lacks its correct answer"), std::string::npos) << result.err;
  // Both files are reported in one run, so checking does not stop at the first fault. Level 4 also
  // lacks its wrong answers and its hint, yet counts as one fault.
  EXPECT_NE(result.err.find("2 faults; nothing written"), std::string::npos) << result.err;
  EXPECT_FALSE(std::filesystem::exists(scratch / "bank"));
}

TEST_F(BankpackCommand, PacksTheBankAndWarnsOnStderr) {
  // An answer of 71 characters draws a warning but is no fault, so the bank is still written and
  // the exit code stays 0.
  const std::array<SourceFile, LevelCount> sources =
      packer_test::Sources({"", "Q: q\nA: " + std::string(71, 'a') + "\nW: b\nW: c\nH: d\n", "", ""});
  const std::array<std::string, LevelCount> paths = packer_test::WriteSources(scratch, sources);
  const CommandResult result = Run("--out " + (scratch / "bank").string() + SourceArguments(paths));
  EXPECT_EQ(result.exitCode, ExitDone);
  EXPECT_NE(result.err.find(paths[1] + ":2: warning: the correct answer is 71 characters long"), std::string::npos)
      << result.err;
  EXPECT_NE(result.out.find("packed 1 + 1 + 1 + 1 questions"), std::string::npos) << result.out;

  // The command writes what the library packs.
  std::array<SourceFile, LevelCount> named = sources;
  // The library gets the same names as the command did, so both pack from equal input.
  for (int level = 0; level < LevelCount; ++level) named[level].name = paths[level];
  const PackedBank bank = PackSources(named);
  for (int i = 0; i < BankFileCount; ++i) {
    EXPECT_EQ(ReadFile(scratch / "bank" / BankFileNames[i]), bank.files[i]) << BankFileNames[i];
  }
}

TEST_F(BankpackCommand, LevelsFollowTheFileNamesWhateverTheOrderAndAFolderWorks) {
  // One question more at each level, so the counts show the order packed.
  std::array<std::string, LevelCount> texts;
  // Level index 0 gets one question and index 3 gets four, since the inner loop includes its
  // limit. The tags run from "00" to "33", and no two questions are alike.
  for (int level = 0; level < LevelCount; ++level) {
    for (int n = 0; n <= level; ++n) texts[level] += packer_test::QuestionSource(std::to_string(level) + std::to_string(n));
  }
  const std::array<std::string, LevelCount> paths = packer_test::WriteSources(scratch, packer_test::Sources(texts));
  const std::string inLevelOrder = SourceArguments(paths);
  // The order by file name is eas, har, med, tri, which are the indices 1, 3, 2 and 0.
  const std::string asTheShellSortsThem = SourceArguments({paths[1], paths[3], paths[2], paths[0]});
  const struct {
    const char* out;
    std::string sources;
  } runs[] = {{"a", inLevelOrder}, {"b", asTheShellSortsThem}, {"c", " " + scratch.Path().string()}};
  // By the third run the folder also holds the banks a and b and the captured streams, so taking a
  // folder means picking out the files whose names give a level.
  for (const auto& run : runs) {
    const CommandResult result = Run("--out " + (scratch / run.out).string() + run.sources);
    EXPECT_EQ(result.exitCode, ExitDone) << result.err;
    EXPECT_NE(result.out.find("packed 1 + 2 + 3 + 4 questions"), std::string::npos) << result.out;
  }
  for (const char* name : BankFileNames) {
    // Rules out that the comparisons below pass on empty files.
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
  // For each bank the check and the packing must agree in exit code and in every byte of standard
  // error, whether that holds only a warning or faults as well.
  for (const auto& texts : banks) {
    const std::string sources = SourceArguments(packer_test::WriteSources(scratch, packer_test::Sources(texts)));
    const CommandResult check = Run("--check" + sources);
    // Takes away the bank packed in the round before, so that each round packs into a folder that
    // is not there yet.
    std::filesystem::remove_all(scratch / "bank");
    const CommandResult pack = Run("--out " + (scratch / "bank").string() + sources);
    EXPECT_EQ(check.exitCode, pack.exitCode);
    EXPECT_EQ(check.err, pack.err);
    EXPECT_NE(check.err.find("warning: the correct answer is 71 characters long"), std::string::npos) << check.err;
    // Checks once more with the outcome of the packing beside the sources, which must make no
    // difference to what is said.
    const CommandResult checkAgain = Run("--check" + sources);
    EXPECT_EQ(checkAgain.err, check.err);
  }
  // Nothing but the sources and the captured output is in the folder after a check.
  std::filesystem::remove_all(scratch / "bank");
  // The sources still on disk are those of the second bank, so this check ends with faults, and
  // the report is printed all the same.
  const CommandResult check = Run("--check --report " + scratch.Path().string());
  EXPECT_EQ(check.exitCode, ExitFaults);
  EXPECT_NE(check.out.find("report on level 1"), std::string::npos) << check.out;
  std::set<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(scratch.Path())) left.insert(entry.path().filename());
  // The set is compared whole, so one more file or folder left behind by the check would fail
  // here.
  EXPECT_EQ(left, (std::set<std::string>{"tri.txt", "eas.txt", "med.txt", "har.txt", "out.txt", "err.txt"}));
}

// A class's record of a bank whose sources are in a folder of their own,
// packed into packed/.
class BankpackResults : public BankpackCommand {
 protected:
  // Packs level 1 with two questions, t1 and t2, and the other levels with one each. If the
  // packing fails, the ASSERT keeps the test body from running without a bank.
  void SetUp() override {
    packer_test::WriteSources(sources, packer_test::Sources({packer_test::QuestionSource("t1") +
                                                                 packer_test::QuestionSource("t2"),
                                                             "", "", ""}));
    ASSERT_EQ(Run("--out " + Path("packed") + " " + SourceFolder()).exitCode, ExitDone);
    // The digest is worked out from the sources, yet the tests use the same rows against the
    // packed folder too: both forms of a bank go by one digest.
    digest = DigestText(ReadResultsBank(SourceFolder()).bank.digest);
  }

  std::string Path(const std::string& name) { return (scratch / name).string(); }
  std::string SourceFolder() { return sources.Path().string(); }

  // The rows, of the bank unless they name the other one.
  std::string WriteRecord(const std::string& name, std::vector<std::string> rows) {
    // Rows are built with a fixed bank name, which is swapped here for the real digest. Both have
    // DigestTextLength characters. Rows that name the other bank, or that are malformed on
    // purpose, do not contain the fixed name and stay as they are. The rows come in by value, so
    // the caller's own list is unchanged.
    for (std::string& row : rows) {
      if (const std::size_t at = row.find(results_test::Bank); at != std::string::npos) {
        row.replace(at, DigestTextLength, digest);
      }
    }
    return scratch.Write(name, results_test::Record(rows));
  }

  // Kept apart from scratch, where records and output go, so that scratch itself is a folder
  // without a bank; one of the tests needs such a folder.
  TempDirectory sources;
  std::string digest;
};

TEST_F(BankpackResults, ReportsOnTheClassWithEachQuestionsPlaceInTheSourcesOrThePackedFiles) {
  // Three answers to question 2 of level 1, each choosing wrong1, which is enough for the report
  // to suspect the answer key.
  std::vector<std::string> rows = results_test::Asks(3, 1, 2, "wrong1");
  // One row of another bank, which must be counted apart and must not raise the three answers to
  // four.
  rows.push_back(results_test::AnswerRow({.bank = results_test::OtherBank}));
  const std::string record = WriteRecord("class.csv", rows);

  const CommandResult fromSources = Run("--results " + record + " " + SourceFolder());
  EXPECT_EQ(fromSources.exitCode, ExitDone) << fromSources.err;
  EXPECT_EQ(fromSources.err, "");
  EXPECT_TRUE(fromSources.out.starts_with("Bank " + digest + ": 3 answers and 0 run ends read from 1 record\n"
                                          "1 row of other banks counted apart:\n"
                                          "  77aa00bb11cc22dd: 1 row\n"))
      << fromSources.out;
  EXPECT_NE(fromSources.out.find("\n  " + (sources / "tri.txt").string() + ":6  question t2?\n"), std::string::npos)
      << fromSources.out;
  EXPECT_NE(fromSources.out.find("likely key error: wrong1 chosen 3 times, the right answer 0 times"),
            std::string::npos);

  const CommandResult fromPacked = Run("--results " + record + " " + Path("packed"));
  EXPECT_EQ(fromPacked.exitCode, ExitDone) << fromPacked.err;
  // With a packed bank the place is given in level 1's packed file. A group there is five lines as
  // well, so the line is again 6.
  EXPECT_NE(fromPacked.out.find("\n  " + Path("packed/DODUVID.hft") + ":6  question t2?\n"), std::string::npos)
      << fromPacked.out;

  // The table alone on standard output, what was read on standard error.
  const CommandResult csv = Run("--results --csv " + record + " " + SourceFolder());
  EXPECT_EQ(csv.exitCode, ExitDone);
  // After the text come 3 asked, 0 right, 0.0 percent, 3 times wrong1, then 0 for wrong2, none and
  // hint, the median of 6.2 seconds and two flags. The rows end in CR LF, the last one included.
  EXPECT_EQ(csv.out, "level,question,file,line,text,asked,right,right_percent,wrong1,wrong2,none,hint,"
                     "median_seconds,flags\r\n1,2," + (sources / "tri.txt").string() +
                         ",6,question t2?,3,0,0.0,3,0,0,0,6.2,below chance; key error (wrong1)\r\n");
  EXPECT_TRUE(csv.err.starts_with("Bank " + digest + ": 3 answers")) << csv.err;
}

TEST_F(BankpackResults, FaultyRowsAndRefusedRecordsExitWithOneUnreadableOnesWithTwoAndTheRestIsReported) {
  const std::string good = WriteRecord("good.csv", {results_test::AnswerRow({}), "not,a,row"});
  const std::string foreign = scratch.Write("foreign.csv", "name,score\r\nAda,3\r\n");
  const std::string missing = Path("missing.csv");

  // No folder is given here, so the bank in the report's heading is known from the rows alone.
  const CommandResult faulty = Run("--results " + good + " " + foreign);
  EXPECT_EQ(faulty.exitCode, ExitFaults);
  // The refused record is named before the malformed row, although its file comes second on the
  // command line.
  EXPECT_EQ(faulty.err, foreign + ":1: not a results record: column 1 of the header is \"name\", not \"time\"; a "
                                  "record begins with the header " + RecordHeader() + "\n" +
                            good + ":3: the row has 3 columns, not the 15 of the header\n");
  // The refused record is left out of the count of records, and the good row beside the malformed
  // one still counts.
  EXPECT_TRUE(faulty.out.starts_with("Bank " + digest + ": 1 answer and 0 run ends read from 1 record\n"
                                     "1 malformed row skipped\n"))
      << faulty.out;

  // The good record still has its malformed row, which alone would give exit code 1; the
  // unreadable record raises it to 2.
  const CommandResult unreadable = Run("--results " + missing + " " + good + " " + SourceFolder());
  EXPECT_EQ(unreadable.exitCode, ExitUsageOrIoError);
  EXPECT_NE(unreadable.err.find("bankpack: cannot read " + missing + ": No such file or directory\n"),
            std::string::npos)
      << unreadable.err;
  EXPECT_TRUE(unreadable.out.starts_with("Bank " + digest + ": 1 answer")) << unreadable.out;

  // A folder that holds no bank stops the analysis before any record is read.
  const CommandResult noBank = Run("--results " + good + " " + scratch.Path().string());
  EXPECT_EQ(noBank.exitCode, ExitUsageOrIoError);
  EXPECT_NE(noBank.err.find("no packed bank"), std::string::npos) << noBank.err;
  // Nothing on standard output shows that no part of a report was printed before the folder was
  // refused.
  EXPECT_EQ(noBank.out, "");
}

// Each command says and writes what the older form of it does, byte for
// byte, and a value joined with "=" is the value that follows.
TEST_F(BankpackResults, CommandsAndJoinedValuesDoWhatTheOlderFormDoes) {
  const std::string record = WriteRecord("class.csv", results_test::Asks(3, 1, 2, "wrong1"));
  const std::string malformed = WriteRecord("malformed.csv", {"not,a,row"});
  // The pieces start with a blank so they can be appended as they are; substr(1) drops it where
  // the value is joined with "=".
  const std::string src = " " + SourceFolder(), packed = " " + Path("packed"), missing = " " + Path("missing.csv");
  // The outputs lie under one folder, o, so removing that folder undoes whatever a run wrote.
  const std::string bank = " " + Path("o/bank"), unpacked = " " + Path("o/src"), file = " " + Path("o/x");
  const std::string absent = " a.txt b.txt c.txt d.txt";
  // Each case is one task in both forms. The exit code is stated so that the older form is held to
  // a known result, and two runs failing in the same way cannot pass for success.
  const struct {
    std::string command;
    std::string older;
    int exitCode;
  } cases[] = {
      {"pack --out" + bank + src, "--out" + bank + src, ExitDone},
      {"pack --report --out=" + bank.substr(1) + src, "--out" + bank + " --report" + src, ExitDone},
      {"pack --out" + bank + absent, "--out" + bank + absent, ExitUsageOrIoError},
      {"check" + src, "--check" + src, ExitDone},
      {"check --report" + src, "--check --report" + src, ExitDone},
      {"report" + src, "--check --report" + src, ExitDone},
      {"check --two-wrong=first --encoding=WINDOWS-1252" + src, "--check --two-wrong first --encoding WINDOWS-1252" + src, ExitDone},
      {"unpack" + packed + " --out" + unpacked, "--unpack" + packed + " --out" + unpacked, ExitDone},
      {"unpack --out=" + unpacked.substr(1) + packed, "--unpack=" + packed.substr(1) + " --out" + unpacked, ExitDone},
      {"unpack" + src + " --out" + unpacked, "--unpack" + src + " --out" + unpacked, ExitUsageOrIoError},
      {"export gift" + src + " --out" + file, "--export gift" + src + " --out" + file, ExitDone},
      {"export xml" + packed + " --out" + file, "--export=xml" + packed + " --out=" + file.substr(1), ExitDone},
      {"export csv" + absent + " --out" + file, "--export csv" + absent + " --out" + file, ExitUsageOrIoError},
      {"results " + record + src, "--results " + record + src, ExitDone},
      {"results --csv " + record + packed, "--results --csv " + record + packed, ExitDone},
      {"results " + record + missing, "--results " + record + missing, ExitUsageOrIoError},
      {"results " + malformed, "--results " + malformed, ExitFaults},
  };
  // Looks at o and at the bank and source folders below it. For a case that writes nothing, the
  // folders are absent in both snapshots.
  const auto written = [&] {
    return std::array{Snapshot(scratch / "o"), Snapshot(scratch / "o" / "bank"), Snapshot(scratch / "o" / "src")};
  };
  for (const auto& c : cases) {
    // The folder is removed before each of the two runs. Otherwise the second could leave a file
    // unwritten, and the first one's copy would hide it.
    std::filesystem::remove_all(scratch / "o");
    const CommandResult older = Run(c.older);
    // Taken before the second removal, since the files themselves are gone by the time the two
    // runs are compared.
    const auto olderWrote = written();
    std::filesystem::remove_all(scratch / "o");
    const CommandResult command = Run(c.command);
    EXPECT_EQ(older.exitCode, c.exitCode) << c.older << older.err;
    EXPECT_EQ(command.exitCode, older.exitCode) << c.command;
    EXPECT_EQ(command.out, older.out) << c.command;
    EXPECT_EQ(command.err, older.err) << c.command;
    EXPECT_EQ(written(), olderWrote) << c.command;
    // Each pair must print something, on either stream, or the comparisons of output would only
    // match nothing with nothing.
    EXPECT_NE(older.out + older.err, "") << c.older;
  }
}

}  // namespace
