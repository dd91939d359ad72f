// A teacher's questions as the learning platform and spreadsheets keep
// them: one small file a case in tests/fixtures/formats, each read as the
// packer reads it, with the questions it gives and what is said at which line.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bankpack/imports/source_reading.h"
#include "bankpack/model/readable_text.h"
#include "bankpack/sources/level_names.h"
#include "packer_test_support.h"

namespace {

// One thing the file gives: "tri 4: question | right | wrong | wrong | hint"
// (the texts as the bank holds them, line breaks as Z and a digit), or
// "fault 4: ...", "warning 4: ..." or "skipped 4: ..." with a piece of the message.
struct Said {
  // Either a level's short name, such as "tri" or "har", for a question, or one of the words
  // "fault", "warning" and "skipped". ExpectFixture chooses between whole and partial comparison
  // by this word.
  std::string kind;
  // Line of the fixture file the entry is reported at, so adding or removing a line in a fixture
  // moves the numbers of everything below it.
  int line = 0;
  // For a question, its fields joined by " | "; for a diagnostic, the full message on the side
  // that was read and a piece of it on the expected side.
  std::string text;
};

// One reading of one file. The same file may stand in a table twice with other options, as
// four-choices-har.gift does: skipped by default, read as a question with a warning under
// FirstTwoWrong. Entries may be listed in any order of kind or line, as both sides are sorted
// before they are compared.
struct FixtureCase {
  const char* file;
  SourceOptions options;
  std::vector<std::string> expected;
};

// Takes an entry apart at its first blank and the first ": " after it. Later colons stay in the
// text: "skipped 2: the question: character 4: ..." gives "skipped", 2 and "the question:
// character 4: ...". Nothing here checks the form, so each table entry has to keep it.
Said Parse(const std::string& expected) {
  const std::size_t blank = expected.find(' ');
  const std::size_t colon = expected.find(": ", blank);
  // For "eas 11: Raw" the blank is at 3 and the colon at 6, so two characters, "11", are read as
  // the line, and the text begins two past the colon, at "Raw".
  return {expected.substr(0, blank), std::stoi(expected.substr(blank + 1, colon - blank - 1)),
          expected.substr(colon + 2)};
}

std::vector<Said> ReadFixture(const FixtureCase& c) {
  // FIXTURE_SOURCE_DIR is not defined in this file; the build has to supply it as a string.
  const std::string path = std::string(FIXTURE_SOURCE_DIR) + "/formats/" + c.file;
  const SourceFile source{c.file, ReadFile(path)};
  Diagnostics diagnostics;
  // The file's name is input too: LevelNamedBy takes the level from it, so renaming
  // "hints-tri.gift" would change what is read. A name without a level, such as "categories.gift",
  // leaves the level to the file's content.
  const FileQuestions read = ReadSourceQuestions(source, LevelNamedBy(c.file), c.options, diagnostics);
  std::vector<Said> said;
  for (int level = 0; level < LevelCount; ++level) {
    for (const SourceQuestion& question : read.levels[level]) {
      std::string texts;
      for (int field = 0; field < FieldCount; ++field) {
        // The separator goes before each field but the first, so five texts are joined by four
        // bars. A text may hold " | " itself, as the table in quoted-eas.csv does, which is why
        // the joined string is compared whole and never split again.
        texts += (field > 0 ? " | " : "") + BankTextAsUtf8(question.fields[field].text);
      }
      // Levels are counted from 0 in the array and from 1 in their names: index 0 asks for level
      // 1, "tri", and index 3 for level 4, "har".
      said.push_back({LevelShortName(level + 1), question.line, texts});
    }
  }
  // Every diagnostic is kept, wanted or not, so that one the table does not list makes the counts
  // differ and the case fail.
  for (const Diagnostic& fault : diagnostics.faults) said.push_back({"fault", fault.line, fault.message});
  for (const Diagnostic& warning : diagnostics.warnings) said.push_back({"warning", warning.line, warning.message});
  for (const Diagnostic& skip : diagnostics.skips) said.push_back({"skipped", skip.line, skip.message});
  return said;
}

// Brings both sides into one order, by kind as a word and then by line. It is needed because
// ReadFixture groups its entries by kind, while the tables mostly follow the file. The entries of
// weights-med.gift, with warning 11 listed before skipped 8, become med 2, med 4, skipped 6,
// skipped 8, warning 11.
void Order(std::vector<Said>& said) {
  // The sort is stable, so two entries of one kind at one line keep the order they came in; a
  // table has to list such a pair in the order the reader reports them.
  std::stable_sort(said.begin(), said.end(), [](const Said& a, const Said& b) {
    return a.kind != b.kind ? a.kind < b.kind : a.line < b.line;
  });
}

// Writes entries in the form the tables use, so a failure's output can be set beside the expected
// strings directly.
std::string Shown(const std::vector<Said>& said) {
  std::string shown;
  for (const Said& s : said) shown += "  " + s.kind + " " + std::to_string(s.line) + ": " + s.text + "\n";
  return shown;
}

// Questions are given whole; what is said, in part.
void ExpectFixture(const FixtureCase& c) {
  std::vector<Said> actual = ReadFixture(c);
  std::vector<Said> expected;
  for (const std::string& e : c.expected) expected.push_back(Parse(e));
  Order(actual);
  Order(expected);
  // A differing count ends this function here, which keeps the loop below from indexing past the
  // shorter list. The whole reading is printed, since the count alone would not tell which entry
  // is extra or absent.
  ASSERT_EQ(actual.size(), expected.size()) << "read:\n" << Shown(actual);
  // Entries are paired by position after sorting, so one absent entry and one extra can shift the
  // pairs between them and give several failures for one cause.
  for (std::size_t k = 0; k < actual.size(); ++k) {
    const Said &a = actual[k], &e = expected[k];
    // Any word but the three for diagnostics counts as a level. A mistyped kind in a table
    // therefore asks for an exact text, and fails on the kind in any case.
    const bool question = e.kind != "fault" && e.kind != "warning" && e.kind != "skipped";
    // A message passes if the expected piece occurs anywhere in it, so "an answer has partial
    // credit" matches a longer message with further reasons. Kind, line and text are tested as one
    // condition, so a mismatch is reported once with the full reading.
    EXPECT_TRUE(a.kind == e.kind && a.line == e.line &&
                (question ? a.text == e.text : a.text.find(e.text) != std::string::npos))
        << "expected " << e.kind << " " << e.line << ": " << e.text << "\nread:\n" << Shown(actual);
  }
}

// Members are set by position: the first is the choice the messages call --two-wrong first, the
// second the encoding's name. It must stand above the tables, which copy it while they are
// initialised.
const SourceOptions FirstTwoWrong{true, ""};

// Neighbouring string literals join into one entry, so a comma left out between two entries
// silently merges them. In many-wrong-har.gift the numbers add up as 2 wrong answers kept, 4 named
// as dropped and "3 more", 9 in all.
const FixtureCase GiftCases[] = {
    {"escapes-tri.gift", {}, {"tri 2: Is 2 = 3 ~ 4: {a} # b \\ c?Z2indented | yes# sure | no | maybe | SeeZ0the {table}."}},
    {"categories.gift",
     {},
     {"tri 4: One? | a | b | c | h", "eas 8: Two? | a | b | c | h", "med 12: Three? | a | b | c | h",
      "har 16: Four? | a | b | c | h",
      "fault 20: the question's level cannot be told: the file's name names none, and the category's last part "
      "\"Tri-state buffers\" names none"}},
    {"level-clash-tri.gift",
     {},
     {"tri 4: One? | a | b | c | h", "tri 12: Three? | a | b | c | h",
      "fault 8: the category's last part \"hard\" names level 4 (har), but the file's name names level 1 (tri)"}},
    {"markup-eas.gift",
     {},
     {"eas 2: Which gate is on when A & B are 1?Z0Think of x^2 and H2O. | AND | OR | XOR | Both inputsZ0must be 1.",
      "warning 2: markup dropped for the plain text the drill shows: <b>, <sup> (written as ^), <sub>, <span> and <em>",
      "eas 9: Which gate has A+B? | OR | AND | NAND | An inclusive or.",
      "warning 9: markup dropped for the plain text the drill shows: ` (code), ** (emphasis) and _ (emphasis)",
      "eas 11: Raw <b>tags</b> stay as written | yes | no | maybe | h",
      "warning 11: the question holds \"<b>\", an HTML tag in a plain text; the student sees it as written"}},
    {"refused-markup-eas.gift",
     {},
     {"skipped 2: the question holds an image (<img>), which the drill cannot show",
      "skipped 4: the question holds a table (<table>), which the drill cannot show",
      "skipped 6: the question holds a link to a file (@@PLUGINFILE@@/notes.pdf), which the drill cannot show",
      "eas 8: Read the page first. | yes | no | maybe | h",
      "warning 8: markup dropped for the plain text the drill shows: <a>",
      "eas 11: Which | yes | no | maybe | h",
      "fault 11: the question is HTML nested more than 200 elements deep, more than the packer reads",
      "warning 11: markup dropped for the plain text the drill shows: <span>"}},
    {"characters-tri.gift",
     {},
     {"skipped 2: the question: character 4: '\u4E2D' (U+4E2D) takes two cells of the screen, and the drill shows "
      "one character a cell",
      "tri 4: Caf\u00E9 or tea? | tea | coffee | water | h"}},
    {"skipped-med.gift",
     {},
     {"skipped 2: a true/false question", "skipped 4: a short-answer question", "skipped 6: a matching question",
      "skipped 8: an essay question", "skipped 10: a numerical question", "skipped 12: a multiple-answer question",
      "skipped 14: a description (no answers)", "med 16: The one taken? | yes | no | maybe | h",
      "med 18: Moodle costs _____ to download.####It is free. | nothing | lots of money | a small amount | No hint "
      "was written for this question.",
      "warning 18: the question has no hint, so it shows \"No hint was written for this question.\"; give it general "
      "feedback (####) or feedback on its right answer (=answer#feedback)"}},
    {"four-choices-har.gift",
     {},
     {"skipped 2: the question has 4 wrong answers and the drill takes two: keep two, or give --two-wrong first"}},
    {"four-choices-har.gift",
     FirstTwoWrong,
     {"har 2: Which is a flip-flop? | JK | AND | OR | It stores a bit.",
      "warning 2: the question has 4 wrong answers; --two-wrong first keeps the first two and drops \"NOT\" and \"XOR\""}},
    {"right-answers-med.gift",
     {},
     {"skipped 2: the question has 2 right answers; the drill takes one",
      "skipped 4: the question has 2 right answers; the drill takes one"}},
    {"many-wrong-har.gift",
     FirstTwoWrong,
     {"har 2: Which is a flip-flop? | JK | a | b | It stores a bit.",
      "warning 2: the question has 9 wrong answers; --two-wrong first keeps the first two and drops \"c\", \"d\", "
      "\"e\", \"f\" and 3 more"}},
    {"answer-sets-eas.gift",
     {},
     {"fault 3: a second answer set: is a blank line missing between two questions?",
      "fault 5: a second answer set: is a blank line missing between two questions?",
      "eas 7: Three? | a | b | c | h"}},
    {"weights-med.gift",
     {},
     {"med 2: Weighted? | C | A | B | h", "med 4: Full credit? | C | A | B | h",
      "skipped 6: an answer has partial credit, and the drill's answers are right or wrong; the question has no "
      "right answer: mark one with =; the question has 3 wrong answers",
      "warning 11: the answer line \"-B\" starts with -, which marks no answer: is it a mistyped ~?",
      "skipped 8: the question has 1 wrong answer; the drill needs two; the first wrong answer runs over several "
      "lines; an answer is one line (line 10)"}},
    {"hints-tri.gift",
     {},
     {"tri 3: One? | a | b | c | the general feedback", "tri 5: Two? | a | b | c | the right answer's feedback",
      "tri 7: Three? | a | b | c | No hint was written for this question.",
      "warning 7: the question has no hint, so it shows \"No hint was written for this question.\"; give it general "
      "feedback (####) or feedback on its right answer",
      "skipped 9: an answer has partial credit, and the drill's answers are right or wrong"}},
};

// A reason found away from its question's first line carries its own "(line N)" after the entry's
// line. Not well-formed files are expected to give one fault and no questions, and those entries
// quote the XML parser's own wording, so a parser that words its errors differently fails them.
const FixtureCase MoodleXmlCases[] = {
    {"categories.xml",
     {},
     {"tri 7: Which gate gives 1 when A & B are 1? | AND | OR | XOR | Think of a series circuit.",
      "eas 23: Escaped <markup> stays text?Z1indented | yes | no | maybe | h",
      "fault 34: the question's level cannot be told: the file's name names none, and the category's last part "
      "\"quiz 1\" names none"}},
    {"skipped-med.xml",
     {},
     {"skipped 4: a true/false question", "skipped 5: a short-answer question", "skipped 6: a matching question",
      "skipped 7: an \"Embedded answers (Cloze)\" question", "skipped 8: an essay question",
      "skipped 9: a drag-and-drop question", "skipped 10: a multiple-answer question",
      "med 17: The one taken? | yes | no | maybe | h"}},
    {"four-choices-har.xml",
     {},
     {"skipped 4: the question has 3 wrong answers and the drill takes two"}},
    {"four-choices-har.xml",
     FirstTwoWrong,
     {"har 4: Which is a flip-flop? | JK | AND | OR | It stores a bit.",
      "warning 4: --two-wrong first keeps the first two and drops \"NOT\""}},
    {"hints-tri.xml",
     {},
     {"tri 5: One? | a | b | c | the general feedback", "tri 12: Two? | a | b | c | the right answer's feedback",
      "tri 19: Three? | a | b | c | No hint was written for this question.",
      "warning 19: the question has no hint, so it shows \"No hint was written for this question.\"; give it "
      "<generalfeedback>, or <feedback>",
      "skipped 25: an answer has partial credit"}},
    {"refused-markup-eas.xml",
     {},
     {"skipped 4: the question holds an image (<img>), which the drill cannot show (line 6)",
      // Every reason, each at its line.
      "skipped 14: the question holds a table (<table>), which the drill cannot show (line 15); the hint holds a "
      "link to a file (@@PLUGINFILE@@/notes.pdf), which the drill cannot show (line 16)"}},
    {"markdown-eas.xml",
     {},
     {"skipped 4: the hint holds an image (gate.png), which the drill cannot show (line 9)"}},
    {"right-answers-med.xml",
     {},
     {"skipped 4: an answer has partial credit, and the drill's answers are right or wrong; the question has no right "
      "answer: give one <answer> of fraction 100",
      "skipped 11: the question has 2 right answers; the drill takes one"}},
    {"auto-format-tri.xml",
     {},
     {"tri 4: Which resistor is 4.7 k\u03A9?Z0It has four bands. | yellow violet red | red red red | brown black red | "
      "Yellow is 4.",
      "warning 4: markup dropped for the plain text the drill shows: <b>",
      "skipped 12: the question holds an image (<image>), which the drill cannot show (line 14); the question holds "
      "an image (<image_base64>), which the drill cannot show (line 15)",
      "tri 21: No image here? | yes | no | maybe | h"}},
    // Entities that grow as they are expanded are never expanded.
    {"doctype-tri.xml", {}, {"fault 2: the file declares a DOCTYPE, which a Moodle XML export never has"}},
    {"broken-tri.xml",
     {},
     {"fault 5: not well-formed XML: Opening and ending tag mismatch: text line 5 and questiontext"}},
    // The parser's message of two lines is one.
    {"latin-declared-utf8-tri.xml",
     {},
     {"fault 4: not well-formed XML: Input is not proper UTF-8, indicate encoding ! Bytes: 0xE9 0x3C 0x2F 0x74"}},
};

const SourceOptions Windows1252{false, "WINDOWS-1252"};

const FixtureCase CsvCases[] = {
    {"bom-tri.csv",
     {},
     {"tri 2: Which resistor is 4.7 k\u03A9? | yellow violet red | red red red | brown black red | Yellow is 4 and violet 7.",
      "tri 3: A current of 2 \u00B5A is? | 0.000002 A | 0.002 A | 2 A | Micro is a millionth."}},
    {"semicolons.csv",
     {},
     {"tri 2: One? | a | b | c | h1", "eas 3: Two? | a | b | c | h2", "med 4: Three? | a | b | c | h3",
      "har 5: Four? | a | b | c | h4", "fault 6: the level cell \"quiz\" names none",
      "warning 1: the column \"notes\" is not read"}},
    {"quoted-eas.csv",
     {},
     {"eas 2: Which gate has this table?Z2A B | YZ20 1 | 1 | XOR | OR | NAND | Inputs that differ, \"odd\", give 1.",
      "skipped 5: the correct answer runs over several lines; an answer is one line"}},
    {"windows-1252-med.csv",
     {},
     {"fault 2: column 10: not valid UTF-8; a spreadsheet may have saved it in its own encoding: give --encoding NAME "
      "(--encoding WINDOWS-1252 for Excel's)"}},
    {"windows-1252-med.csv",
     Windows1252,
     {"med 2: A 10 \u00B5F capacitor at 25 \u00B0C? | yes | no | maybe | It is caf\u00E9 talk."}},
    {"hints-tri.csv",
     {},
     {"tri 2: One? | a | b | c | No hint was written for this question.",
      "warning 2: the question has no hint, so it shows \"No hint was written for this question.\"; give it a hint "
      "in its hint cell",
      "skipped 3: the question has 1 wrong answer; the drill needs two"}},
    {"missing-columns.csv",
     {},
     {"fault 1: the header row lacks the columns level (the file's name names none), a second wrong, hint"}},
    {"unclosed-quote-har.csv", {}, {"har 2: One? | a | b | c | h", "fault 3: a field's opening quote has no closing one"}},
};

TEST(ImportFixtures, GiftFilesGiveTheirQuestionsAndSayWhatTheyCannot) {
  for (const FixtureCase& c : GiftCases) {
    // Adds the file's name to each failure inside the loop. A failed count returns from
    // ExpectFixture only, so the remaining files are still read.
    SCOPED_TRACE(c.file);
    ExpectFixture(c);
  }
}

}  // namespace

namespace {

// Unnamed namespaces in one source file are the same namespace, so the tables and helpers above
// stay visible in this reopened one.
TEST(ImportFixtures, MoodleXmlFilesGiveTheirQuestionsAndSayWhatTheyCannot) {
  for (const FixtureCase& c : MoodleXmlCases) {
    SCOPED_TRACE(c.file);
    ExpectFixture(c);
  }
}

}  // namespace

namespace {

TEST(ImportFixtures, CsvFilesGiveTheirQuestionsAndSayWhatTheyCannot) {
  // The two readings of windows-1252-med.csv show the same file name in a failure; the expected
  // text tells which options were in use.
  for (const FixtureCase& c : CsvCases) {
    SCOPED_TRACE(c.file);
    ExpectFixture(c);
  }
}

}  // namespace
