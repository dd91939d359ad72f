/*
 * Checks the warnings on texts that can be packed but may overflow the screen or that hold pasted
 * HTML tags. Each case is packed as the third level among three others that raise no warning, and
 * must give either no warning or exactly one, at the expected line. Unlike a fault, a warning
 * leaves the bank packed, which is checked for each case.
 */
#include <string>

#include <gtest/gtest.h>

#include "bankpack/pack/bank_packer.h"
#include "packer_test_support.h"

namespace {

struct WarningCase {
  const char* name;
  std::string text;
  int warnedLine;  // 0: no warning
  const char* fragment;
};

TEST(PackerWarnings, TextsThatMayNotFitTheScreenAreWarnedAboutButPacked) {
  const std::string rest = "A: a\nW: b\nW: c\nH: d\n";
  // The limits come in pairs, the longest text that fits and one character more. A question has 3
  // * 78 = 234 characters, a hint 234 - 10 = 224 because of its start ten columns in. The indented
  // case takes 1 + 2 + 1 = 4 lines, since 4 + 75 = 79 characters need two.
  const WarningCase cases[] = {
      {"question of three full lines", "Q: " + std::string(234, 'q') + "\n" + rest, 0, ""},
      {"question wrapping onto a fourth line", "Q: " + std::string(235, 'q') + "\n" + rest, 1,
       "the question takes 4 screen lines of 78 columns"},
      {"question of three short lines", "Q: one\n|two\n|three\n" + rest, 0, ""},
      {"question of four short lines", "Q: one\n|two\n|three\n|four\n" + rest, 1, "takes 4 screen lines"},
      // Indentation counts: four blanks plus 75 characters wrap.
      {"indented line that wraps", "Q: one\n|    " + std::string(75, 'x') + "\n|three\n" + rest, 1,
       "takes 4 screen lines"},
      {"answer of 70 characters", "Q: q\nA: " + std::string(70, 'a') + "\nW: b\nW: c\nH: d\n", 0, ""},
      {"answer of 71 characters", "Q: q\nA: a\nW: b\nW: " + std::string(71, 'w') + "\nH: d\n", 4,
       "the second wrong answer is 71 characters long, more than 70"},
      // The hint's first line starts ten columns in.
      {"hint of three full lines", "Q: q\nA: a\nW: b\nW: c\nH: " + std::string(224, 'h') + "\n", 0, ""},
      {"hint wrapping onto a fourth line", "Q: q\nA: a\nW: b\nW: c\nH: " + std::string(225, 'h') + "\n", 5,
       "the hint takes 4 screen lines"},
      // Raw tags pasted from a web page, once a line; comparisons are no tags.
      {"HTML tags in a question", "Q: The <b>AND</b> gate?\n" + rest, 1,
       "column 8: \"<b>\" looks like an HTML tag pasted from a web page"},
      {"an HTML tag with attributes in a hint", "Q: q\nA: a\nW: b\nW: c\nH: See <span class=\"x\">this</span>.\n", 5,
       "column 8: \"<span class=\"x\">\""},
      {"comparisons", "Q: Is A < B, B > C, A<B or <b and c>?\n" + rest, 0, ""},
  };
  for (const WarningCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PackedBank bank = PackSources(packer_test::Sources({"", "", c.text, ""}));
    EXPECT_TRUE(bank.Packed());
    if (c.warnedLine == 0) {
      // The message calls front() on the warnings, which is sound because it is built only when
      // the check fails, and then the list has an entry.
      EXPECT_TRUE(bank.diagnostics.warnings.empty()) << FormatWarning(bank.diagnostics.warnings.front());
      continue;
    }
    // Exactly one: the opening and closing tag on the same line are one warning, reported at the
    // column of the first.
    ASSERT_EQ(bank.diagnostics.warnings.size(), 1u);
    const std::string warning = FormatWarning(bank.diagnostics.warnings.front());
    // The third source is named med.txt, which is why all the cases expect that name.
    EXPECT_TRUE(warning.starts_with("med.txt:" + std::to_string(c.warnedLine) + ": warning: ")) << warning;
    EXPECT_NE(warning.find(c.fragment), std::string::npos) << warning;
  }
}

}  // namespace
