// drillrun's command line, run as a separate process with no terminal at
// all: no TERM, standard input from /dev/null, output into files. A program
// that tried to take the terminal would fail there.
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The exit code stays -1 unless the process exited normally, so it can match no code a test
// expects.
struct CommandResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// A file that cannot be opened reads as an empty string, just like an empty one.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Within single quotes the shell takes everything literally except the quote itself, so each one
// closes the quoting, adds an escaped quote and opens it again: it's becomes 'it'\''s'. An empty
// text becomes '', which still reaches the program as an argument.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

class DrillrunCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "drillrun-cli.XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in `pattern`, so `scratch` can be set only
    // afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    scratch = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(scratch); }

  // Runs drillrun in the empty scratch directory; standard output goes to
  // `out` unless named otherwise.
  CommandResult Run(const std::vector<std::string>& arguments, const std::string& out = "",
                    const std::string& environment = "") {
    // A named output is opened by the shell, so it may be a device.
    const std::string outPath = out.empty() ? (scratch / "out.txt").string() : out;
    // `env -i` drops the caller's environment, so no TERM or DRILLRUN_ setting leaks in.
    // `environment` is left unquoted so that the shell splits it into NAME=value words; a value
    // must need no quoting. Because of the `cd`, DRILLRUN_PATH has to be an absolute path.
    std::string command = "cd " + Quoted(scratch.string()) + " && env -i PATH=/usr/bin:/bin " + environment + " " +
                          Quoted(DRILLRUN_PATH);
    for (const std::string& argument : arguments) command += " " + Quoted(argument);
    command += " </dev/null >" + Quoted(outPath) + " 2>" + Quoted((scratch / "err.txt").string());
    const int status = std::system(command.c_str());
    CommandResult result;
    // std::system returns a wait status, from which the exit code must be extracted.
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    // With a named output nothing is read back and `out` stays empty.
    if (out.empty()) result.out = ReadFile(scratch / "out.txt");
    result.err = ReadFile(scratch / "err.txt");
    return result;
  }

  std::filesystem::path scratch;
};

TEST_F(DrillrunCommandLine, HelpTellsOptionsKeysDataEnvironmentAndExitCodesInSeventyNineColumns) {
  const CommandResult result = Run({"--help"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  // rfind with position 0 can match only at the very start, so this tests a prefix without
  // searching further.
  EXPECT_EQ(result.out.rfind("usage: drillrun [--bank DIR] [--record FILE] [--student NAME]\n       drillrun -h | --help | -V | --version\n", 0), 0u) << result.out;
  // The spaces around the exit codes are part of the match, so digits elsewhere in the help do not
  // count.
  for (const char* part : {"Options:", "--bank DIR", "DRILLRUN_BANK", "--record FILE", "DRILLRUN_STUDENT", "Keys:", "Ctrl-C", "the current directory, as soon as it holds any of the five",
                           "../share/drillrun", "DRILLRUN_ACCESS_CODE", "a default is built in", "NO_COLOR", "  64 ",
                           "  78 ", "  129 ", "  130 ", "  143 "}) {
    EXPECT_NE(result.out.find(part), std::string::npos) << part;
  }
  std::istringstream lines(result.out);
  // getline drops the newline, so 79 is the length of the text alone, counted in bytes.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

TEST_F(DrillrunCommandLine, ShortFormsAnswerAsTheLongOnes) {
  const struct {
    const char* shortForm;
    const char* longForm;
  } cases[] = {{"-h", "--help"}, {"-V", "--version"}};
  for (const auto& c : cases) {
    const CommandResult shortResult = Run({c.shortForm});
    const CommandResult longResult = Run({c.longForm});
    EXPECT_EQ(shortResult.exitCode, 0) << c.shortForm;
    EXPECT_EQ(shortResult.err, "") << c.shortForm;
    // Without this, two empty answers would pass as equal.
    EXPECT_NE(shortResult.out, "") << c.shortForm;
    EXPECT_EQ(shortResult.out, longResult.out) << c.shortForm;
  }
}

TEST_F(DrillrunCommandLine, VersionIsTheProjectVersion) {
  const CommandResult result = Run({"--version"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "drillrun " DRILLRUN_VERSION "\n");
  EXPECT_EQ(result.err, "");
}

TEST_F(DrillrunCommandLine, AnyOtherArgumentGivesTheUsageOnStandardErrorAndSixtyFour) {
  // `named` is the argument that must be blamed. Where two options that are valid alone stand
  // together, it is the second. An option given twice is blamed at its repeat, whether the value
  // is joined with "=" or follows separately.
  const struct {
    std::vector<std::string> arguments;
    const char* named;
  } cases[] = {
      {{"--verbose"}, "--verbose"}, {{"-v"}, "-v"}, {{"-H"}, "-H"}, {{""}, ""},
      {{"--help", "--version"}, "--version"}, {{"-h", "-V"}, "-V"}, {{"--version", "mybank"}, "mybank"},
      {{"--help=me"}, "--help=me"}, {{"--record=a.csv", "--record", "b.csv"}, "--record"},
      {{"--student", "Ada", "--student=Bob"}, "--student=Bob"}, {{"-V=1"}, "-V=1"},
      {{"--bank", "a", "--bank=b"}, "--bank=b"}, {{"--banks=a"}, "--banks=a"},
  };
  for (const auto& c : cases) {
    const CommandResult result = Run(c.arguments);
    EXPECT_EQ(result.exitCode, 64) << c.named;
    EXPECT_EQ(result.out, "") << c.named;
    // The message must come first on standard error; the usage follows it. For the empty argument
    // the quotes enclose nothing.
    EXPECT_EQ(result.err.rfind("drillrun: unexpected argument \"" + std::string(c.named) + "\"\n", 0), 0u)
        << result.err;
    EXPECT_NE(result.err.find("usage: drillrun [--bank DIR] [--record FILE] [--student NAME]"), std::string::npos) << result.err;
  }
}

TEST_F(DrillrunCommandLine, HelpThatCannotBeWrittenFails) {
  // /dev/full opens normally but fails every write for lack of space. Short output may sit in a
  // buffer until it is flushed, so the failure can come as late as that.
  const CommandResult result = Run({"--help"}, "/dev/full");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "drillrun: cannot write to standard output: no space left on the device\n");
}

// A record that cannot be kept ends the run before the terminal is taken:
// nothing reaches standard output, and a file of another layout is left as it was.
TEST_F(DrillrunCommandLine, AResultsRecordThatCannotBeKeptEndsTheRunAtOnce) {
  const std::string foreign = (scratch / "marks.csv").string();
  // The temporary stream is closed at the end of this statement, so the line is on disk before the
  // first run.
  std::ofstream(foreign) << "name,mark\n";
  const std::string fifo = (scratch / "record.fifo").string();
  // Nobody reads this FIFO. An ordinary open for writing would wait for a reader and the test
  // would hang.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The codes expected are 73 where the record cannot be opened, 65 where the file has another
  // layout and 64 where an option lacks its value. The option and the environment variable must
  // give the same message for the same path.
  const struct {
    std::vector<std::string> arguments;
    std::string environment;
    int exitCode;
    std::string message;
  } cases[] = {
      {{"--record", "no_such_folder/r.csv"}, "", 73,
       "drillrun: cannot open the results record no_such_folder/r.csv for appending: No such file or directory\n"},
      {{}, "DRILLRUN_RECORD=no_such_folder/r.csv", 73,
       "drillrun: cannot open the results record no_such_folder/r.csv for appending: No such file or directory\n"},
      {{"--record", foreign, "--student", "Ada"}, "", 65,
       "drillrun: " + foreign + " is not a results record of this version:\n"
       "its first line is not the header this version writes; give a new file\n"},
      {{"--record"}, "", 64, "drillrun: option \"--record\" needs a value\n"},
      {{"--bank"}, "", 64, "drillrun: option \"--bank\" needs a value\n"},
      // A value joined with "=" is taken as the one that follows.
      {{"--record=no_such_folder/r.csv"}, "", 73,
       "drillrun: cannot open the results record no_such_folder/r.csv for appending: No such file or directory\n"},
      {{"--student=Ada", "--record=" + foreign}, "", 65,
       "drillrun: " + foreign + " is not a results record of this version:\n"},
      {{"--record", fifo}, "", 73,
       "drillrun: cannot open the results record " + fifo + " for appending: no program is reading the FIFO\n"},
  };
  for (const auto& c : cases) {
    const CommandResult result = Run(c.arguments, "", c.environment);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.message;
    EXPECT_EQ(result.out, "") << c.message;
    // Only as much of standard error as the row spells out is compared, so a row may give just the
    // first line. Output shorter than the message still fails.
    EXPECT_EQ(result.err.substr(0, c.message.size()), c.message);
  }
  // Two of the runs were pointed at this file; neither may have truncated it or added to it.
  EXPECT_EQ(ReadFile(foreign), "name,mark\n");
}

}  // namespace
