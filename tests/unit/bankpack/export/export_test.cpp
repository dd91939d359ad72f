// Writing a bank as GIFT, Moodle XML and CSV: the default bank comes back
// byte for byte through each, every character a format reads as markup is
// escaped, and a text a format cannot carry is named by its line.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bankpack/command_line/exit_codes.h"
#include "bankpack/export/bank_export.h"
#include "bankpack/pack/bank_packer.h"
#include "bankpack/unpack/unpack.h"
#include "bankpack_command.h"
#include "packer_test_support.h"

namespace {

// Pairs a format with the name its file gets in the scratch folder. Reading back hands over the
// path but not the format, so the reader has to tell the format from the file itself.
struct FormatCase {
  ExportFormat format;
  const char* file;
};

// ATextAFormatCannotCarryIsNamedByItsLine picks these entries by index and pairs each with the
// line number expected in that format, so a new order here needs a new order there.
const FormatCase Formats[] = {{ExportFormat::Gift, "bank.gift"}, {ExportFormat::MoodleXml, "bank.xml"},
                              {ExportFormat::Csv, "bank.csv"}};

// Exported from its sources or from the bank the build packed, the default
// bank is the same file, and packing that file gives the packed bank again.
TEST(Export, TheDefaultBankComesBackByteForByteThroughEachFormat) {
  const PackRun sources = CheckBankFiles(ResolveLevelSources({BANK_SOURCE_DIR}).sources);
  ASSERT_EQ(sources.status, RunStatus::Done);
  const PackedBankTexts packed = ReadPackedBank(BANK_DATA_DIR);
  ASSERT_TRUE(packed.faults.empty()) << ::testing::PrintToString(packed.faults);
  for (const FormatCase& c : Formats) {
    SCOPED_TRACE(c.file);
    // Each format gets a new folder, so no file compared below can be left over from the format
    // before.
    TempDirectory scratch;
    const RunResult fromSources = ExportBank(TextsOf(sources.bank.levels), c.format, (scratch / c.file).string());
    ASSERT_EQ(fromSources.status, RunStatus::Done) << ::testing::PrintToString(fromSources.messages);
    EXPECT_TRUE(fromSources.messages.empty()) << ::testing::PrintToString(fromSources.messages);
    // The left side is built from the packed bank and the right side was written from the sources,
    // so this one comparison ties both routes to the same bytes.
    EXPECT_EQ(ExportText(c.format, packed.levels), ReadFile(scratch / c.file));

    const PackRun again = PackBankFiles(std::vector<SourcePlace>{{(scratch / c.file).string(), 0}}, (scratch / "bank").string());
    // The text after << is evaluated only when the assertion fails, so a run without faults does
    // not call front() on an empty list.
    ASSERT_EQ(again.status, RunStatus::Done) << FormatFault(again.bank.diagnostics.faults.front());
    EXPECT_TRUE(again.bank.diagnostics.warnings.empty()) << FormatWarning(again.bank.diagnostics.warnings.front());
    for (const char* name : BankFileNames) {
      EXPECT_EQ(ReadFile(scratch / "bank" / name), ReadFile(std::filesystem::path(BANK_DATA_DIR) / name)) << name;
    }
  }
}

// Texts that hold every character one of the formats reads as markup.
BankTexts AwkwardBank() {
  // Each of the four levels gets one question, its texts in the order question, right answer, two
  // wrong answers, hint. In GIFT, = and ~ open an answer, %50% at its start is a weight, and ####
  // opens the general feedback.
  BankTexts bank;
  bank[0] = {{"Is 2 = 3 ~ 4: {a} # b \\ c, \"q\"; x & y < z > w?Z2indented", "=x", "[1, 2]", "%50% off",
              "// notZ0Z1a comment; ####, \\n and ::title::"}};
  bank[1] = {{"[html]<b>", "a,b", "\"quoted\"", "c;d", "#hint"}};
  // The bytes 0xEA, 0xE6 and 0xFD are not valid UTF-8 as they stand here, yet the same bytes must
  // come back after the export is read. The two blanks in a row must survive too.
  bank[2] = {{"Two  blanks  inside", "~tilde", "-> arrow", "100%", "\xEA and \xE6 and \xFD"}};
  bank[3] = {{"Q", "%100% right", "wrong a", "wrong b", "%H"}};
  return bank;
}

// Escaping is tested by reading the export back: a mark left bare could split a text, change it or
// make a fault, and the bank read would differ from the one written.
TEST(Export, EveryCharacterAFormatReadsAsMarkupIsEscaped) {
  const BankTexts bank = AwkwardBank();
  for (const FormatCase& c : Formats) {
    SCOPED_TRACE(c.file);
    TempDirectory scratch;
    const std::string file = (scratch / c.file).string();
    const RunResult run = ExportBank(bank, c.format, file);
    ASSERT_EQ(run.status, RunStatus::Done) << ::testing::PrintToString(run.messages);
    EXPECT_TRUE(run.messages.empty()) << ::testing::PrintToString(run.messages);
    EXPECT_EQ(run.summary, "exported 1 + 1 + 1 + 1 questions into " + file);
    const PackRun packed = CheckBankFiles(std::vector<SourcePlace>{{(scratch / c.file).string(), 0}});
    ASSERT_EQ(packed.status, RunStatus::Done) << FormatFault(packed.bank.diagnostics.faults.front());
    EXPECT_EQ(TextsOf(packed.bank.levels), bank);
  }
}

// The platform trims a text's ends, so a blank there is lost; the warning
// names the line written.
TEST(Export, ATextAFormatCannotCarryIsNamedByItsLine) {
  BankTexts bank = AwkwardBank();
  // Levels count from 0 in the bank and from 1 in messages, so this is the "level 1 question 1"
  // expected below.
  bank[0][0][CorrectAnswer] = " x";
  const struct {
    FormatCase format;
    int line;
  } cases[] = {{Formats[0], 6}, {Formats[1], 25}, {Formats[2], 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format.file);
    TempDirectory scratch;
    const std::string file = (scratch / c.format.file).string();
    const RunResult run = ExportBank(bank, c.format.format, file);
    // Exactly one message is allowed, so the other awkward texts of the bank must still export
    // without a warning.
    ASSERT_EQ(run.messages.size(), 1u) << ::testing::PrintToString(run.messages);
    EXPECT_TRUE(run.messages[0].starts_with(file + ":" + std::to_string(c.line) +
                                            ": warning: level 1 question 1: the correct answer cannot be written "
                                            "exactly in "))
        << run.messages[0];
  }
}

TEST(Export, TheCommandExportsSourcesOrABankAndRefusesWhatItCannot) {
  TempDirectory scratch;
  const std::string gift = (scratch / "out.gift").string();
  const CommandResult exported = RunBankpack("--export gift '" + std::string(FIXTURE_DATA_DIR) + "' --out '" + gift + "'", scratch);
  ASSERT_EQ(exported.exitCode, ExitDone) << exported.err;
  EXPECT_EQ(exported.out, "bankpack: exported 3 + 3 + 2 + 2 questions into " + gift + "\n");
  const CommandResult fromSources = RunBankpack(
      "--export gift '" + std::string(FIXTURE_SOURCE_DIR) + "/bank' --out '" + (scratch / "again.gift").string() + "'", scratch);
  ASSERT_EQ(fromSources.exitCode, ExitDone) << fromSources.err;
  EXPECT_EQ(ReadFile(scratch / "again.gift"), ReadFile(gift));

  // The leading blank lets the path be appended straight to an option; the row that lacks the
  // sources leaves it out.
  const std::string bank = " '" + std::string(FIXTURE_DATA_DIR) + "'";
  // The last row names the scratch folder, which exists, as the file to write. All rows share one
  // exit code, so only the reason tells them apart.
  const struct {
    std::string arguments;
    const char* reason;
  } refused[] = {
      {"--export pdf" + bank + " --out x.pdf", "--export takes gift, xml or csv"},
      {"--export gift" + bank, "--export needs --out FILE"},
      {"--export gift --out x.gift", "--export needs the sources, or the folder of a packed bank"},
      {"--export gift --check" + bank + " --out x.gift", "--export goes with --out FILE and the sources"},
      {"--export csv" + bank + " --out '" + scratch.Path().string() + "'", "is a folder; --out names the file to write"},
  };
  for (const auto& c : refused) {
    const CommandResult result = RunBankpack(c.arguments, scratch);
    EXPECT_EQ(result.exitCode, ExitUsageOrIoError) << c.arguments;
    EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
  }
}

}  // namespace
