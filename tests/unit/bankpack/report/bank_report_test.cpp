// The teacher's report: answers guessable from their form, hints that give
// the answer away, questions asked twice, and the default bank's figures.
#include <gtest/gtest.h>

#include <iostream>

#include "bankpack/report/bank_report.h"
#include "bankpack/unpack/unpack.h"
#include "packer_test_support.h"

namespace {

std::string Question(const std::string& question, const std::string& right, const std::string& wrong1,
                     const std::string& wrong2, const std::string& hint) {
  return "Q: " + question + "\nA: " + right + "\nW: " + wrong1 + "\nW: " + wrong2 + "\nH: " + hint + "\n";
}

TEST(BankReport, AnswersAreNumbersWithOneSuffixComparedAsDecimals) {
  // The order is the sign of a compared with b. As decimals 1.10 is less than 1.9, though its
  // digits after the point read as a larger whole number. Leading and trailing zeros do not count,
  // and minus zero equals plus zero.
  const struct {
    const char* a;
    const char* b;
    int order;
  } compared[] = {
      {"1.10", "1.9", -1}, {"12 V", "5 V", 1}, {"-2", "1", -1}, {"-2", "-10", 1},
      {"007", "7.000", 0}, {"-0", "+0.0", 0},  {"0.25", "0.3", -1},
  };
  for (const auto& c : compared) {
    const auto a = AnswerAsNumber(c.a), b = AnswerAsNumber(c.b);
    // Both answers must have been read as numbers before they are dereferenced below.
    ASSERT_TRUE(a && b) << c.a << " / " << c.b;
    EXPECT_EQ(CompareNumbers(*a, *b), c.order) << c.a << " / " << c.b;
  }
  // The suffix is all that follows the number, its leading blank included.
  EXPECT_EQ(AnswerAsNumber("4.7 k\xEA")->suffix, " k\xEA");
  // A point without a digit after it does not belong to the number and falls to the suffix.
  EXPECT_EQ(AnswerAsNumber("5.")->suffix, ".");
  // A number needs a digit at its start or straight after its sign, so a leading point, a leading
  // letter and a lone sign are all turned down.
  for (const char* notANumber : {".5", "V5", "-", "AND", ""}) EXPECT_FALSE(AnswerAsNumber(notANumber)) << notANumber;
}

// Questions that should be found stand beside near misses that should not: a right answer that is
// the largest number, the word AND inside NAND, and numbers whose units differ. Whole lists are
// compared, so a finding too many fails as well.
TEST(BankReport, FindsEachGiveAwayWithItsFileAndLine) {
  const std::string latch = "What does a latch store?";
  // Used word for word at two levels. The question "Store a latch does what?" has the same words
  // in another order and must count as a repeat too.
  const std::array<SourceFile, LevelCount> sources = packer_test::Sources({
      Question("Longest right answer?", "the one answer that is long", "short", "tiny", "h.") +      // lines 1-5
          Question("Middle number?", "5 V", "3 V", "12 V", "h.") +                                  // 6-10
          Question("Largest number?", "12 V", "3 V", "5 V", "h.") +                                 // 11-15
          Question("Stores a bit?", "flip-flop", "shift register", "counter", "A FLIP-FLOP, yes.") +  // 16-20
          Question("Not the NAND?", "AND", "NAND", "OR", "It is not NAND.") +                       // 21-25
          Question("Units differ?", "5 V", "3 m\u03A9", "1 \u00B5V", "h.") +                         // 26-30
          Question(latch, "one bit", "two bits", "a byte", "h."),                                    // 31-35
      Question(latch, "a bit", "a nibble", "a word", "h.") +                          // 1-5
          Question("Store a latch does what?", "1 bit", "2 bits", "8 bits", "h."),     // 6-10
      Question("Too long?", std::string(71, 'a'), std::string(71, 'b'), std::string(71, 'c'), "h."),
      "",
  });
  const std::array<LevelReport, LevelCount> report = ReportOn(PackSources(sources).levels);
  // The repeat at eas.txt:6 points to tri.txt:31, the first time the words occur, and not to the
  // nearer eas.txt:1. The third level has no findings: its three answers are all 71 characters
  // long, so none is the longest.
  const std::array<std::vector<std::string>, LevelCount> expected = {{
      {"tri.txt:2: the right answer is the longest of the three (27, 5 and 4 characters)",
       "tri.txt:7: the right answer is the middle one of the three numbers",
       "tri.txt:20: the hint holds the right answer \"flip-flop\""},
      {"eas.txt:1: the question has the words of the one at tri.txt:31",
       "eas.txt:6: the question has the words of the one at tri.txt:31"},
      {},
      {},
  }};
  for (int level = 0; level < LevelCount; ++level) {
    std::vector<std::string> findings;
    for (const Diagnostic& finding : report[level].findings) findings.push_back(FormatFault(finding));
    EXPECT_EQ(findings, expected[level]) << sources[level].name;
  }
  const LevelFigures& tri = report[0].figures;
  EXPECT_EQ(report[0].questions, 7);
  // Of the seven questions, the two whose answers are numbers of one unit are left out, which
  // leaves 5. Otherwise "12 V" against "3 V" and "5 V" would count as a longest right answer.
  EXPECT_EQ(std::make_pair(tri.longest.count, tri.longest.of), std::make_pair(1, 5));
  // Only the first question has an answer long enough for this figure, its right one of 27
  // characters.
  EXPECT_EQ(std::make_pair(tri.longestAmongLong.count, tri.longestAmongLong.of), std::make_pair(1, 1));
  // Two questions have three numbers with the same unit. The right answer is in the middle in 3,
  // 5, 12 and the largest in the other. The question with three different units is not counted.
  EXPECT_EQ(std::make_pair(tri.middleNumber.count, tri.middleNumber.of), std::make_pair(1, 2));
  EXPECT_EQ(report[0].hintsGivingAnswer, 1);
  EXPECT_EQ(report[1].nearDuplicates, 2);
  // All three answers of this question are over 70 characters, yet it counts once: the figure is
  // of questions, not of warnings.
  EXPECT_EQ(report[2].withScreenFitWarnings, 1);

  const std::string text = ReportText(report);
  // Each entry ends in its line break, so the end of the line is checked too. The characters
  // beyond ASCII are not listed in order of appearance: the micro sign comes before the omega,
  // which the source has first.
  for (const char* line : {"report on level 1, tri.txt: 7 questions, 0 with screen-fit warnings\n",
                           "  right answer the longest: 1 of 5 (20 %); chance is 33 %\n",
                           "  right answer the middle number: 1 of 2 (50 %); chance is 33 %\n",
                           "  tri.txt:7: the right answer is the middle one of the three numbers\n",
                           "  characters beyond ASCII: \u00B5 \u03A9\n",
                           "report on level 3, med.txt: 1 questions, 1 with screen-fit warnings\n",
                           "  characters beyond ASCII: none\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << text;
  }
}

// The default bank as the build packed it, read back as the drill reads it:
// no level lets a student guess from the answers' form much above chance.
TEST(BankReport, DefaultBankGivesNothingAwayByTheAnswersForm) {
  const PackedBankTexts bank = ReadPackedBank(BANK_DATA_DIR);
  ASSERT_TRUE(bank.faults.empty()) << ::testing::PrintToString(bank.faults);
  for (int level = 0; level < LevelCount; ++level) {
    // The unpacked bank holds only the texts, so the questions are rebuilt from them with no line
    // numbers.
    std::vector<SourceQuestion> questions(bank.levels[level].size());
    for (std::size_t n = 0; n < questions.size(); ++n) {
      for (int field = 0; field < FieldCount; ++field) questions[n].fields[field].text = bank.levels[level][n][field];
    }
    const LevelFigures figures = FiguresOf(questions);
    const std::pair<const char*, Ratio> shown[] = {{"longest", figures.longest},
                                                   {"longest_20_plus", figures.longestAmongLong},
                                                   {"middle_number", figures.middleNumber}};
    // The figures are printed and also recorded as test properties, so they can be read from a
    // passing run and from the test's XML output.
    for (const auto& [name, ratio] : shown) {
      const std::string key = "level" + std::to_string(level + 1) + "_" + name;
      const std::string value = std::to_string(ratio.count) + "/" + std::to_string(ratio.of);
      std::cout << key << ": " << value << " (" << ratio.Percent() << " %)\n";
      ::testing::Test::RecordProperty(key, value);
      // A limit of 40 % leaves some room above the 33 % of pure chance; 2 of 5 would just pass.
      EXPECT_LE(ratio.Percent(), 40.0) << key << " " << value;
    }
  }
}

}  // namespace
