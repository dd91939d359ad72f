// Unpacking a packed bank back to its level sources, and packing those again.
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "bankpack/sources/level_names.h"
#include "bankpack/unpack/unpack.h"
#include "packer_test_support.h"

namespace {

using Level = std::vector<QuestionTexts>;
using Bank = std::array<Level, LevelCount>;

// A bank writer of another make than ours: a fixed seven-bit code (the
// character's byte under node 128), and Ω and µ at the two children of the
// grave accent's inner node. Codes go in from the lowest bit of each byte.
struct Code {
  // The low bits of value, as many as length says, sent from the highest of them down.
  std::uint32_t value;
  int length;
};

// Seven steps down from root 1, going from node n to 2n or 2n + 1, end at node 128 + c. For the
// grave accent, 0x60, that is node 224, whose children 448 and 449 take the two extra characters,
// so the accent itself has no code. Texts must keep to bytes 32 to 126 without it, plus these two.
Code ForeignCode(std::uint8_t c) {
  if (c == 0xEA) return {0x60u << 1, 8};
  if (c == 0xE6) return {(0x60u << 1) | 1u, 8};
  return {c, 7};
}

// Writes the number of leaves, here 96, and then a node and its character for each, one number to
// a line. The 96 are the 95 characters from 32 to 126 less the grave accent, plus the two longer
// codes. The nodes must agree with ForeignCode, or the bank decodes to other texts.
std::string ForeignDecodeTable() {
  std::vector<std::pair<int, int>> leaves = {{448, 0xEA}, {449, 0xE6}};
  for (int c = 126; c >= 32; --c) {
    if (c != '`') leaves.emplace_back(128 + c, c);
  }
  std::string file = "7\r\n" + std::to_string(leaves.size()) + "\r\n";
  for (const auto& [node, c] : leaves) file += std::to_string(node) + "\r\n" + std::to_string(c) + "\r\n";
  return file;
}

// Packs the codes without gaps. For 'a', 0x61, the bits 1100001 go to bits 0 to 6 of the first
// byte and give 0x43, and the next character starts at bit 7. Bits left over in the last byte stay
// zero.
std::string ForeignLine(const std::string& text) {
  std::string bytes;
  int bit = 0;
  for (const char c : text) {
    const Code code = ForeignCode(static_cast<std::uint8_t>(c));
    for (int k = code.length - 1; k >= 0; --k, ++bit) {
      if (bit % 8 == 0) bytes.push_back('\0');
      if ((code.value >> k) & 1u) bytes.back() = static_cast<char>(bytes.back() | (1 << (bit % 8)));
    }
  }
  std::string line;
  for (const char b : bytes) {
    // A packed byte can happen to be 13 or 26, which a reader would take for the end of the line
    // or of the file, so each is replaced by a six-byte sequence.
    line += b == 26 ? "\xFD\xFC\xFD\xF9\xFD\xF7" : b == 13 ? "\xFD\xF7\xFD\xF9\xFD\xFC" : std::string(1, b);
  }
  // A line starting this way could be taken for the rest of a line end or for the end mark, so a
  // fixture text that packs to one is reported here and not as a puzzling failure later.
  EXPECT_FALSE(line.starts_with('\n') || line.starts_with("/*")) << "the fixture's line for " << text;
  return line;
}

void WriteForeignBank(const std::filesystem::path& directory, const Bank& bank) {
  std::filesystem::create_directories(directory);
  std::ofstream(directory / DecodeTableFileName, std::ios::binary) << ForeignDecodeTable();
  for (int level = 0; level < LevelCount; ++level) {
    std::string file;
    for (const QuestionTexts& question : bank[level]) {
      for (const std::string& text : question) file += ForeignLine(text) + "\r\n";
    }
    std::ofstream(directory / BankFileNames[level + 1], std::ios::binary) << file + "\r\n\r\n\r\n\r\n/*\r\n";
  }
}

// The paths UnpackBank writes its sources to, tri.txt for level 1 up to har.txt for level 4, in
// the order PackBankFiles takes them.
std::array<std::string, LevelCount> SourcePaths(const std::filesystem::path& directory) {
  std::array<std::string, LevelCount> paths;
  for (int level = 1; level <= LevelCount; ++level) {
    paths[level - 1] = (directory / (std::string(LevelShortName(level)) + ".txt")).string();
  }
  return paths;
}

// The texts stand in field order: question, correct answer, two wrong ones, hint. The tag keeps
// questions apart, so a mix-up of levels or questions shows when banks are compared.
QuestionTexts Plain(const std::string& tag) {
  return {"Question " + tag + "?", "right " + tag, "wrong " + tag + " a", "wrong " + tag + " b", "Hint " + tag + "."};
}

TEST(Unpack, BanksOurPackerWroteComeBackByteForByte) {
  for (const char* packed : {BANK_DATA_DIR, FIXTURE_DATA_DIR}) {
    SCOPED_TRACE(packed);
    TempDirectory scratch;
    const RunResult unpacked = UnpackBank(packed, (scratch / "src").string());
    ASSERT_EQ(unpacked.status, RunStatus::Done) << ::testing::PrintToString(unpacked.messages);
    EXPECT_TRUE(unpacked.messages.empty()) << ::testing::PrintToString(unpacked.messages);
    const PackRun repacked = PackBankFiles(SourcePaths(scratch / "src"), (scratch / "bank").string());
    ASSERT_EQ(repacked.status, RunStatus::Done);
    // Equal bytes need more than equal texts: the order of the questions and the code made from
    // their letters must come out the same too.
    for (const char* name : BankFileNames) {
      EXPECT_EQ(ReadFile(scratch / "bank" / name), ReadFile(std::filesystem::path(packed) / name)) << name;
    }
  }
}

// An accent typed after its letter is the letter the bank holds; it comes
// back as one character.
TEST(Unpack, ADecomposedAccentPacksAndComesBackComposed) {
  std::array<std::string, LevelCount> texts;
  texts[0] = "Q: Which cafe\u0301?\nA: cafe\u0301\nW: b\nW: c\nH: d\n";
  TempDirectory scratch;
  const auto sources = packer_test::WriteSources(scratch, packer_test::Sources(texts));
  ASSERT_EQ(PackBankFiles(sources, (scratch / "bank").string()).status, RunStatus::Done);
  const RunResult unpacked = UnpackBank((scratch / "bank").string(), (scratch / "src").string());
  ASSERT_EQ(unpacked.status, RunStatus::Done) << ::testing::PrintToString(unpacked.messages);
  EXPECT_NE(ReadFile(scratch / "src" / "tri.txt").find("Q: Which caf\u00E9?\nA: caf\u00E9\n"), std::string::npos);
}

TEST(Unpack, AnotherWritersBankPacksToTheSameQuestions) {
  Bank bank = {Level{Plain("1"), Plain("2")}, Level{Plain("3")}, Level{Plain("4")}, Level{Plain("5")}};
  // Z2 has to come back as four blanks after the bar, and Z0 directly before Z1 as an empty
  // continued line followed by one indented by two.
  bank[0][0] = {"Which gate?Z2A B | YZ0Z1odd", "XOR", "OR", "NAND", "Inputs differZ0give 1."};
  // Bytes 0xEA and 0xE6 are the two characters with eight-bit codes, so this text also tests codes
  // of mixed length.
  bank[1][0][QuestionText] = "4.7 k\xEA and 2 \xE6" "A: how many volts?";
  TempDirectory scratch;
  WriteForeignBank(scratch / "foreign", bank);

  const RunResult unpacked = UnpackBank((scratch / "foreign").string(), (scratch / "src").string());
  ASSERT_EQ(unpacked.status, RunStatus::Done) << ::testing::PrintToString(unpacked.messages);
  EXPECT_TRUE(unpacked.messages.empty()) << ::testing::PrintToString(unpacked.messages);
  EXPECT_EQ(unpacked.summary, "unpacked 2 + 1 + 1 + 1 questions into " + (scratch / "src").string());
  EXPECT_NE(ReadFile(scratch / "src" / "tri.txt").find("Q: Which gate?\n|    A B | Y\n|\n|  odd\n"), std::string::npos);
  ASSERT_EQ(PackBankFiles(SourcePaths(scratch / "src"), (scratch / "ours").string()).status, RunStatus::Done);
  const PackedBankTexts ours = ReadPackedBank((scratch / "ours").string());
  ASSERT_TRUE(ours.faults.empty()) << ::testing::PrintToString(ours.faults);
  EXPECT_EQ(ours.levels, bank);
  // The decode tables must differ, which shows that the equal texts above came through a new code
  // and not a copied one.
  EXPECT_NE(ReadFile(scratch / "ours" / DecodeTableFileName), ForeignDecodeTable());
}

// Packing makes its own code from the bank's letters: where one letter
// fills the bank, a rare letter's code grows past the fixed code's seven
// bits, and an answer of rare letters that fitted its line no longer does.
TEST(Unpack, ATextThePackersCodeCannotFitIsNamed) {
  Bank bank = {Level{}, Level{Plain("2")}, Level{Plain("3")}, Level{Plain("4")}};
  // Each question repeats the tag in all five texts, so the forty hold 30,000 of the letter e.
  for (int n = 0; n < 40; ++n) bank[0].push_back(Plain(std::string(150, 'e')));
  std::string rare;
  // Cycles through 25 rare characters up to 60. At seven bits each that is 420 bits or 53 bytes in
  // the foreign bank.
  for (int k = 0; rare.size() < 60; ++k) rare += "!#$%&()*+,-./:;<=>[]^_{}~"[k % 25];
  bank[3][0][CorrectAnswer] = rare;
  TempDirectory scratch;
  WriteForeignBank(scratch / "foreign", bank);
  const RunResult unpacked = UnpackBank((scratch / "foreign").string(), (scratch / "src").string());
  ASSERT_EQ(unpacked.status, RunStatus::Done) << ::testing::PrintToString(unpacked.messages);
  // The sources are still written and the status is Done; the text is only warned about. The
  // packed size is left out of the comparison, as it depends on the code the packer makes.
  const std::string expected = "warning: does not pack as written: " + (scratch / "src").string() +
                               "/har.txt:4: the correct answer packs to";
  ASSERT_EQ(unpacked.messages.size(), 1U) << ::testing::PrintToString(unpacked.messages);
  EXPECT_TRUE(unpacked.messages[0].starts_with(expected)) << unpacked.messages[0];
}

TEST(Unpack, TextsASourceCannotHoldAreNamedByLevelAndQuestion) {
  Bank bank = {Level{Plain("1")}, Level{Plain("2")}, Level{Plain("3")}, Level{Plain("4"), Plain("5")}};
  bank[1][0][CorrectAnswer] = "Zener";
  bank[2][0][QuestionText] = "FirstZSecond";
  // Unpacking drops the "@" and the 19 digits after it, which leaves "Look closer." in the source.
  bank[3][1][Hint] = "Look@0123456789012345678 closer.";
  TempDirectory scratch;
  WriteForeignBank(scratch / "foreign", bank);
  const RunResult unpacked = UnpackBank((scratch / "foreign").string(), (scratch / "src").string());
  ASSERT_EQ(unpacked.status, RunStatus::Done) << ::testing::PrintToString(unpacked.messages);

  const std::string src = (scratch / "src").string() + "/";
  const std::string hfh = (scratch / "foreign").string() + "/DODUVID.hfh";
  const std::vector<std::string> expected = {
      hfh + ":10: warning: level 4 question 2: the hint holds an \"@\" cut that hides text",
      src + "eas.txt:4: warning: level 2 question 1: the correct answer cannot be written exactly (column 4: a capital Z",
      src + "med.txt:3: warning: level 3 question 1: the question cannot be written exactly (its line breaks",
  };
  ASSERT_EQ(unpacked.messages.size(), expected.size()) << ::testing::PrintToString(unpacked.messages);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(unpacked.messages[i].starts_with(expected[i])) << unpacked.messages[i];
  }
  EXPECT_NE(ReadFile(scratch / "src" / "eas.txt").find("\nA: Zener\n"), std::string::npos);
  EXPECT_NE(ReadFile(scratch / "src" / "har.txt").find("\nH: Look closer.\n"), std::string::npos);
}

TEST(Unpack, ABankThatBreaksTheFormatsOrSourcesInTheWayWriteNothing) {
  const Bank bank = {Level{Plain("1")}, Level{Plain("2")}, Level{Plain("3")}, Level{Plain("4")}};
  const struct {
    const char* name;
    std::string file;   // written over the bank's file of that name; empty to remove it
    // Empty bytes with a file name remove that file. An empty file name leaves the bank whole and
    // puts a har.txt in the source folder instead.
    std::string bytes;
    RunStatus status;
    const char* reason;
  } cases[] = {
      {"missing decode table", DecodeTableFileName, "", RunStatus::CannotReadOrWrite, "bankpack: cannot read"},
      {"no end group", "DODUVID.hfm", ForeignLine("q") + "\r\n" + ForeignLine("a") + "\r\n", RunStatus::Faults,
       "DODUVID.hfm:3: ends in group 1 before its end group"},
      {"a code that leaves the table", "DODUVID.hfe", std::string(5, '\xFF') + "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n/*\r\n",
       RunStatus::Faults, "DODUVID.hfe:1: level 2 question 1: the question does not decode"},
      {"sources already there", "", "", RunStatus::CannotReadOrWrite, "bankpack: will not write over"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDirectory scratch;
    WriteForeignBank(scratch / "bank", bank);
    std::filesystem::create_directories(scratch / "src");
    if (c.file.empty()) {
      std::ofstream(scratch / "src" / "har.txt") << "mine";
    } else if (c.bytes.empty()) {
      std::filesystem::remove(scratch / "bank" / c.file);
    } else {
      std::ofstream(scratch / "bank" / c.file, std::ios::binary) << c.bytes;
    }

    const RunResult unpacked = UnpackBank((scratch / "bank").string(), (scratch / "src").string());
    EXPECT_EQ(unpacked.status, c.status);
    ASSERT_FALSE(unpacked.messages.empty());
    EXPECT_NE(unpacked.messages.front().find(c.reason), std::string::npos) << unpacked.messages.front();
    // The file in the way is that of the last level, so a writer that noticed it only on reaching
    // it would already have left the first three behind.
    for (const std::string& path : SourcePaths(scratch / "src")) {
      EXPECT_EQ(std::filesystem::exists(path), c.file.empty() && path.ends_with("har.txt")) << path;
    }
    if (c.file.empty()) {
      EXPECT_EQ(ReadFile(scratch / "src" / "har.txt"), "mine");
    }
  }
}

}  // namespace
