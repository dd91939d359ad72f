/*
 * Queued keys answer the prompts for the access code and the secret words, and the outcome is read
 * from the scripted screen and from SecretWord and OpenSecretWord. The code accepted is the one
 * AccessCode() reports: DRILLRUN_ACCESS_CODE, or a built-in one when that is unset or empty. A
 * right code leads on to the word, a wrong one ends the run. The open word needs no code, but once
 * given it stays, so the order of calls within a test matters.
 */
#include <cstdlib>
#include <vector>

#include "scripted_console.h"
#include "settings/access_code.h"
#include "settings/secret_words.h"

namespace {

const std::vector<std::string> Notice = {
    "Please enter your personal SECRET WORD, which will be",
    "displayed ONLY after ALL of the hardest questions have been",
    "answerd CORRECTLY.  This automates determining whether",
    "a student has completed all this drill.  Just ask her or",
    "him for your secret word, which may be changed each run!",
};

class SecretWordsTest : public ScriptedConsoleTest {
 protected:
  void SetUp() override {
    ScriptedConsoleTest::SetUp();
    // A value from the developer's own shell would replace the built-in code. Tests that call
    // SetUp() again lose their setting here too.
    unsetenv("DRILLRUN_ACCESS_CODE");
  }
  void TearDown() override {
    // The environment belongs to the whole process, so a code left set would reach later tests.
    unsetenv("DRILLRUN_ACCESS_CODE");
    ScriptedConsoleTest::TearDown();
  }
};

TEST_F(SecretWordsTest, TheAccessCodeIsTypedMaskedInAnyCase) {
  // The keys end with the code, so the run stops at the prompt for the word with the screen still
  // filled.
  platform.QueueKeys("pelican\r");
  RunUntilKeysRunOut(EnterSecretWord);
  EXPECT_EQ(Row(1), "Please enter the parent/teacher secret access code:");
  EXPECT_EQ(Row(2), "*******");
  for (std::size_t i = 0; i < Notice.size(); ++i) EXPECT_EQ(Row(static_cast<int>(i) + 3), Notice[i]);
  // The notice's six lines take rows 3 to 8.
  EXPECT_EQ(TheScreen().CursorRow(), 10) << "two empty lines after the notice";
  // Leaving out the first letter finds the code whether or not that letter was capitalised.
  EXPECT_EQ(Dump().find("elican"), std::string::npos);

  SetUp();
  platform.QueueKeys("PeLiCaN\rsparrow \x84 hawk\r");
  EnterSecretWord();
  // Only a to z are raised; the byte \x84 stays as typed.
  EXPECT_EQ(SecretWord, "SPARROW \x84 HAWK");
  EXPECT_EQ(Dump(), std::string(25, '\n')) << "the word does not stay on the screen";

  SetUp();
  // The second Enter gives an empty word, which replaces the default text.
  platform.QueueKeys("pelican\r\r");
  EnterSecretWord();
  EXPECT_EQ(SecretWord, "");
}

TEST_F(SecretWordsTest, AWrongCodeEndsTheRun) {
  platform.QueueKeys("heron\r");
  const ProgramEnd end = RunToProgramEnd(EnterSecretWord);
  EXPECT_EQ(end.exitCode, 0);
  EXPECT_EQ(Row(2), "*****");
  EXPECT_EQ(Row(3), "");
  EXPECT_EQ(Row(4), "Sorry that is not the correct access code");
  EXPECT_EQ(Row(5), "");
  EXPECT_EQ(Row(6), "Terminating.  Type drillrun to restart this program");
  EXPECT_EQ(SecretWord, "NO SECRET WORD HAS BEEN GIVEN");
}

TEST_F(SecretWordsTest, TheCodeComesFromTheEnvironment) {
  EXPECT_EQ(AccessCode(), "PELICAN");
  setenv("DRILLRUN_ACCESS_CODE", "", 1);
  EXPECT_EQ(AccessCode(), "PELICAN");
  setenv("DRILLRUN_ACCESS_CODE", "Heron", 1);
  EXPECT_EQ(AccessCode(), "HERON");

  platform.QueueKeys("heron\rowl\r");
  EnterSecretWord();
  EXPECT_EQ(SecretWord, "OWL");

  // Once the variable names another code, the built-in one is wrong.
  platform.QueueKeys("pelican\r");
  EXPECT_EQ(RunToProgramEnd(EnterSecretWord).exitCode, 0);
}

// The setting is UTF-8; the prompt reads code page 437 bytes.
TEST_F(SecretWordsTest, ACodeBeyondAsciiIsTakenAsTheKeyboardTypesIt) {
  setenv("DRILLRUN_ACCESS_CODE", "caf\u00e9 \u03a9", 1);
  // In code page 437 é is 0x82 and Ω is 0xEA. The é keeps its small form, since only ASCII letters
  // are raised.
  EXPECT_EQ(AccessCode(), "CAF\x82 \xea");
  platform.QueueKeys("CAF\x82 \xea\rowl\r");
  EnterSecretWord();
  EXPECT_EQ(SecretWord, "OWL");
}

TEST_F(SecretWordsTest, ACodeThatCannotBeTypedIsNone) {
  // Not in the code page; a control code; the code page's glyph of a
  // control code; not UTF-8 at all (Latin-1).
  for (const char* code : {"snow\u2603man", "tab\there", "smile\u263a", "caf\xe9"}) {
    setenv("DRILLRUN_ACCESS_CODE", code, 1);
    EXPECT_EQ(AccessCode(), std::nullopt) << code;
  }
  setenv("DRILLRUN_ACCESS_CODE", "caf\u00e9", 1);
  // The é itself is typeable; above, only its Latin-1 encoding was refused.
  EXPECT_NE(AccessCode(), std::nullopt);
}

TEST_F(SecretWordsTest, TheOpenWordCanBeGivenOnce) {
  platform.QueueKeys("x\r");
  EnterOpenSecretWord();
  EXPECT_EQ(OpenSecretWord, "X") << "\"x\" counts as no word";

  RunUntilKeysRunOut(EnterOpenSecretWord);
  EXPECT_EQ(Row(1), Notice[0]) << "the word is asked for again";

  platform.QueueKeys("robin\r");
  EnterOpenSecretWord();
  EXPECT_EQ(OpenSecretWord, "ROBIN");

  RunUntilKeysRunOut(EnterOpenSecretWord);
  EXPECT_EQ(Row(1), "Your secret word has already been given and cannot be");
  EXPECT_EQ(Row(2), "changed until the next run of this program.  This was");
  EXPECT_EQ(Row(3), "done so that people cannot change the word, once you");
  EXPECT_EQ(Row(4), "have entered it.");
  EXPECT_EQ(Row(5), "Please press any key to continue:");
  // This key only dismisses the notice and does not become a word.
  platform.QueueKey('k');
  EnterOpenSecretWord();
  EXPECT_EQ(OpenSecretWord, "ROBIN");
}

TEST_F(SecretWordsTest, AnEmptyOpenWordCountsAsGiven) {
  platform.QueueKey('\r');
  EnterOpenSecretWord();
  EXPECT_EQ(OpenSecretWord, "");
  RunUntilKeysRunOut(EnterOpenSecretWord);
  EXPECT_EQ(Row(1), "Your secret word has already been given and cannot be");
}

TEST_F(SecretWordsTest, WordsAreCutAt248Characters) {
  // Twelve characters more than are kept.
  const std::string typed(260, 'w');
  platform.QueueKeys(typed + "\r");
  EnterOpenSecretWord();
  EXPECT_EQ(OpenSecretWord, std::string(248, 'W'));
  EXPECT_EQ(UpperCaseText(std::string(300, 'a')), std::string(248, 'A'));
  EXPECT_EQ(UpperCaseText("az AZ 09 \x81\xe9"), "AZ AZ 09 \x81\xe9");
}

}  // namespace
