/*
 * Gives the packer bank sources that break its rules and checks that each fault comes back with
 * its file, line and reason. The table of cases puts one text at one level, packs the four sources
 * in memory and compares the faults by position, so a case must list them in the order the packer
 * reports them. The last test goes through files on disk instead, with faults in all four sources
 * at once, to check that one run reports them together and creates no output.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bankpack/pack/bank_packer.h"
#include "console/utf8.h"
#include "packer_test_support.h"

namespace {

using packer_test::QuestionSource;
using packer_test::Sources;

// One fault as the packer should report it. Only parts of the message are compared, so its other
// wording can change without touching the table.
struct ExpectedFault {
  int line;
  std::vector<std::string> fragments;  // each must be in the message
};

// The faults are listed in reporting order and must be complete: one more or one fewer fails the
// case.
struct FaultCase {
  const char* name;
  int level;  // 0..3: which source holds `text`
  std::string text;
  std::vector<ExpectedFault> faults;
};

// `count` distinct characters of the PC set, none of them refused.
std::string DistinctCharacters(std::size_t count) {
  // The pool leaves out the capital Z, the at sign and the grave accent, which the packer refuses;
  // with one of them in, the cases on packed size would raise a second fault.
  const std::string pool =
      "abcdefghijklmnopqrstuvwxyABCDEFGHIJKLMNOPQRSTUVWXY0123456789!\"#$%&'()*+,-./:;<=>?[\\]^_{|}~"
      "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
      "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■";
  std::string characters;
  std::size_t taken = 0;
  // The position moves in bytes and taken counts characters, since a character beyond ASCII takes
  // several bytes in UTF-8. The loop also stops at the end of the pool, so a count larger than the
  // pool gives a shorter string.
  for (std::size_t position = 0; position < pool.size() && taken < count; ++taken) {
    const Utf8Char next = NextUtf8Char(pool, position);
    characters += pool.substr(position, next.length);
    position += next.length;
  }
  return characters;
}

std::string ManyQuestions(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += QuestionSource(std::to_string(i));
  return text;
}

// Exactly the longest text allowed: one more character makes the 249 that the case on length
// expects.
const std::string LongLine(248, 'x');

// Columns start at 1 and include the field letter: in "Q: A Zener" the A is column 4 and the Z
// column 6. A line break counts as two characters, so 200 and 47 characters around one break make
// 249. The cases on packed size use 200 + 48 = 248 characters, which is still within the length
// limit, so that only the packed size is at fault. A missing field is reported at the line where
// its question starts, a misplaced one at its own line.
std::vector<FaultCase> FaultCases() {
  // Completes a question whose Q: line the case writes itself, so that no missing field adds a
  // fault to the one being tested.
  const std::string rest = "A: a\nW: b\nW: c\nH: d\n";
  return {
      {"capital Z", 0, "Q: A Zener diode?\n" + rest,
       {{1, {"column 6: a capital Z cannot be shown: the drill takes it as a line break; write a lower-case z instead"}}}},
      {"at sign", 0, "Q: q\nA: a@b\nW: b\nW: c\nH: d\n", {{2, {"\"@\""}}}},
      {"grave accent", 0, "Q: q\nA: a\nW: it`s\nW: c\nH: d\n", {{3, {"grave accent"}}}},
      {"tab", 1, "Q: q\nA: a\nW: b\nW: c\nH: tab\there\n", {{5, {"tab"}}}},
      {"control character", 1, "Q: bell\x07\n" + rest, {{1, {"control character U+0007"}}}},
      {"character outside the set", 1, "Q: q\nA: 5 €\nW: b\nW: c\nH: d\n", {{2, {"U+20AC) is not in the PC character set"}}}},
      // Columns count the characters as written, before they are composed.
      {"what one cell cannot show", 1, "Q: q\u0301 \u4E2D\n" + rest,
       {{1, {"column 5: 'q' followed by a combining acute accent (U+0301) has no composed form"}},
        {1, {"column 7: '\u4E2D' (U+4E2D) takes two cells of the screen"}}}},
      {"picture the screen takes as a control", 2, "Q: • dot\n" + rest, {{1, {"cannot be shown"}}}},
      {"invalid UTF-8", 2, "Q: caf\xC3\n" + rest, {{1, {"not valid UTF-8; save the file as UTF-8"}}}},
      // A file in another encoding is one cause, however many lines it spoils.
      {"a file that is not UTF-8", 2, "Q: caf\xE9\nA: \xE9t\xE9\nW: b\nW: c\nH: d\xE9j\xE0\n", {{1, {"save the file as UTF-8"}}}},
      {"curly quotes, each its own message", 1, "Q: it\u2019s \u201Cx\u201D\n" + rest,
       {{1, {"column 6", "U+2019", "write ' instead"}}, {1, {"column 9", "write \" instead"}}, {1, {"column 11", "write \" instead"}}}},
      {"dashes, ellipsis and no-break space", 1, "Q: q\nA: a\nW: b\nW: c\nH: 1\u20132\u2014so on\u2026 x\u00A0y\n",
       {{5, {"en dash", "write - instead"}}, {5, {"em dash", "write - instead"}}, {5, {"ellipsis", "write ... instead"}},
        {5, {"non-breaking space", "write a plain blank instead"}}}},
      // Each look-alike once a line, with its plain form; the ² of the set stays.
      {"look-alikes from a web page", 2, "Q: CO₂ in m² at 10³ × 2 − 1 ≠ 0, 10⁻³\n" + rest,
       {{1, {"column 6", "U+2082), a subscript 2,", "write 2 instead"}},
        {1, {"column 19", "a superscript 3", "write ^3 instead"}},
        {1, {"column 21", "a multiplication sign", "write x instead"}},
        {1, {"column 25", "a minus sign", "write - instead"}},
        {1, {"column 29", "a not-equal sign", "write <> instead"}},
        {1, {"column 36", "a superscript minus", "write - instead"}}}},
      {"text too long", 2, "Q: " + LongLine + "y\n" + rest, {{1, {"249 characters long, more than 248"}}}},
      {"text too long with its line breaks", 3, "Q: " + std::string(200, 'x') + "\n|" + std::string(47, 'y') + "\n" + rest,
       {{1, {"249 characters long"}}}},
      {"question packs too long", 3, "Q: " + DistinctCharacters(200) + DistinctCharacters(48) + "\n" + rest,
       {{1, {"question packs to", "more than the 215"}}}},
      {"answer packs too long", 3, "Q: q\nA: " + DistinctCharacters(120) + "\nW: b\nW: c\nH: d\n",
       {{2, {"correct answer packs to", "more than the 66"}}}},
      {"hint packs too long", 0, "Q: q\nA: a\nW: b\nW: c\nH: " + DistinctCharacters(200) + DistinctCharacters(48) + "\n",
       {{5, {"hint packs to", "more than the 206"}}}},
      {"more than 300 questions", 0, ManyQuestions(301), {{1501, {"301 questions, more than 300"}}}},
      {"empty level", 1, "# nothing yet\n\n", {{1, {"no questions"}}}},
      {"missing field", 1, "Q: q\nA: a\nW: b\nH: d\n", {{1, {"lacks its second wrong answer (W:)"}}}},
      {"fields missing at the end of the file", 1, "Q: q\nA: a\n", {{1, {"lacks its first wrong answer (W:), second wrong answer (W:) and hint (H:)"}}}},
      {"extra field", 2, "Q: q\nA: a\nW: b\nW: c\nW: e\nH: d\n", {{5, {"extra W: line: the question at line 1 already has its second wrong answer"}}}},
      {"field after a complete question", 2, QuestionSource("1") + "W: e\n", {{6, {"W: follows the complete question at line 1"}}}},
      {"field out of order", 2, "Q: q\nW: b\nA: a\nW: c\nH: d\n", {{1, {"lacks its correct answer (A:)"}}, {3, {"A: is out of order"}}}},
      {"field outside a question", 3, "A: a\n" + QuestionSource("1"), {{1, {"outside a question"}}}},
      {"continued answer", 3, "Q: q\nA: a\n|more\nW: b\nW: c\nH: d\n", {{3, {"cannot continue an answer"}}}},
      {"continuation after a blank line", 0, "Q: q\n\n|more\n" + rest, {{3, {"must follow its Q: or H: line"}}}},
      {"line of no kind", 0, "Q: q\nAnswer: a\n" + rest, {{2, {"not a bank line"}}}},
      // A field line written wrong is one fault; the question's other fields raise none.
      {"lower-case field letter", 0, "q: q\n" + rest, {{1, {"\"q:\" should be written Q:"}}}},
      {"blank before the colon", 0, "Q: q\nA : a\nW: b\nW: c\nH: d\n", {{2, {"\"A :\" should be written A:"}}}},
      {"letter no field has", 0, "Q: q\nA: a\nV: b\nW: c\nH: d\n", {{3, {"\"V:\" is not a field"}}}},
      {"question line without its colon", 0, QuestionSource("1") + "Q what\n" + rest, {{6, {"not a bank line"}}}},
      {"fields after a complete question", 0, QuestionSource("1") + rest, {{6, {"A: follows the complete question at line 1"}}}},
      {"empty text", 0, "Q: q\nA:\nW: b\nW: c\nH: d\n", {{2, {"the correct answer is empty"}}}},
  };
}

TEST(PackerFaults, EachFaultIsReportedWithFileLineAndReason) {
  for (const FaultCase& c : FaultCases()) {
    SCOPED_TRACE(c.name);
    std::array<std::string, LevelCount> texts;
    // Only one level gets the text of the case. The fault count below is for the whole bank, so
    // what Sources makes of the other three must raise no fault.
    texts[c.level] = c.text;
    const PackedBank bank = PackSources(Sources(texts));
    // The count has to match before the loop below indexes the list by the expected faults. The
    // lambda runs only when the check fails and then prints all the faults found.
    ASSERT_EQ(bank.diagnostics.faults.size(), c.faults.size()) << [&] {
      std::string all;
      for (const Diagnostic& fault : bank.diagnostics.faults) all += FormatFault(fault) + "\n";
      return all;
    }();
    // Faults are paired by position, so the order of reporting is tested as well.
    for (std::size_t i = 0; i < c.faults.size(); ++i) {
      const Diagnostic& fault = bank.diagnostics.faults[i];
      EXPECT_EQ(fault.file, packer_test::LevelFileNames[c.level]);
      EXPECT_EQ(fault.line, c.faults[i].line) << FormatFault(fault);
      for (const std::string& fragment : c.faults[i].fragments) {
        EXPECT_NE(fault.message.find(fragment), std::string::npos) << FormatFault(fault);
      }
    }
    // A fault in one source leaves all the packed files empty, also those of levels that have no
    // fault.
    for (const std::string& file : bank.files) EXPECT_TRUE(file.empty());
  }
}

TEST(PackerFaults, EveryFaultOfEverySourceIsReportedAtOnceAndNothingIsWritten) {
  const std::array<std::string, LevelCount> texts = {
      QuestionSource("1") + "Q: A Zener?\nA: a\nW: b\nW: c\nH: d\n" + "Q: q\nA: a\nW: b\nW: c\nH: ~@\n",
      "Q: q\nA: a\n|more\nW: b\nW: c\nH: d\n",
      // A fault found only when the texts are packed still comes with the others.
      "Q: q\nA: " + DistinctCharacters(120) + "\nW: b\nW: c\nH: d\n",
      "Q: q\nA: a\nW: b\nH: d\n"};
  const std::array<SourceFile, LevelCount> sources = Sources(texts);
  TempDirectory directory;
  // The output folder is named but not created beforehand, so the check at the end can tell
  // whether the run made it.
  const PackRun run = PackBankFiles(packer_test::WriteSources(directory, sources), (directory / "out").string());

  std::vector<std::string> reported;
  for (const Diagnostic& fault : run.bank.diagnostics.faults) reported.push_back(FormatFault(fault));
  // Two faults come from the first source and one from each of the others. The fatal check guards
  // the indexing below.
  ASSERT_EQ(reported.size(), 5u) << ::testing::PrintToString(reported);
  // Sources read from disk are named in faults by their path, while those packed in memory go by
  // their bare name.
  const std::string dir = directory.Path().string() + "/";
  // The faults stand in level order and then line order, not in the order of the packer's stages:
  // the one in med.txt, found only when packing, comes before the missing field in har.txt.
  EXPECT_TRUE(reported[0].starts_with(dir + "tri.txt:6: column 6: a capital Z")) << reported[0];
  EXPECT_TRUE(reported[1].starts_with(dir + "tri.txt:15: column 5: \"@\"")) << reported[1];
  EXPECT_TRUE(reported[2].starts_with(dir + "eas.txt:3: a | line cannot continue")) << reported[2];
  EXPECT_TRUE(reported[3].starts_with(dir + "med.txt:2: the correct answer packs to")) << reported[3];
  EXPECT_TRUE(reported[4].starts_with(dir + "har.txt:1: the question lacks its second wrong answer")) << reported[4];
  EXPECT_EQ(run.status, RunStatus::Faults);
  EXPECT_FALSE(std::filesystem::exists(directory / "out"));
}

}  // namespace
