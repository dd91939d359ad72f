/*
 * Asks for the two words kept for the end of a run. One prompt stands behind the access code and
 * replaces its word on each visit; the other needs no code but takes a word only while
 * OpenSecretWord still equals NoOpenSecretWord. Both words are stored upper-cased.
 */
#include "settings/secret_words.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/pause_prompt.h"
#include "settings/access_code.h"

std::string SecretWord;
std::string OpenSecretWord;

namespace {

void WriteLines(std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) {
    WriteText(std::string(line));
    EndLine();
  }
}

void WriteSecretWordNotice() {
  WriteLines({"Please enter your personal SECRET WORD, which will be",
              "displayed ONLY after ALL of the hardest questions have been",
              "answerd CORRECTLY.  This automates determining whether",
              "a student has completed all this drill.  Just ask her or",
              "him for your secret word, which may be changed each run!"});
  EndLine();
  EndLine();
}

[[noreturn]] void RefuseAccessCode() {
  EndLine();
  WriteText("Sorry that is not the correct access code");
  EndLine();
  EndLine();
  WriteText("Terminating.  Type drillrun to restart this program");
  EndLine();
  EndProgram();
}
}  // namespace

void EnterSecretWord() {
  ClearScreen();
  WriteText("Please enter the parent/teacher secret access code:");
  EndLine();
  // AccessCode gives an optional: an empty one equals no typed text, so it is refused as well.
  // RefuseAccessCode does not return, so the lines below run only after a match.
  if (UpperCaseText(ReadTextLine(LineEcho::Masked)) != AccessCode()) RefuseAccessCode();
  WriteSecretWordNotice();
  SecretWord = ReadTextLine(LineEcho::Plain);
  ClearScreen();
  SecretWord = UpperCaseText(SecretWord);
}

void EnterOpenSecretWord() {
  ClearScreen();
  // An empty word also differs from "X" and counts as given, so OpenSecretWord has to hold
  // NoOpenSecretWord before the first visit.
  if (OpenSecretWord != NoOpenSecretWord) {
    WriteLines({"Your secret word has already been given and cannot be",
                "changed until the next run of this program.  This was",
                "done so that people cannot change the word, once you", "have entered it."});
    PausePrompt();
    return;
  }
  WriteSecretWordNotice();
  OpenSecretWord = ReadTextLine(LineEcho::Plain);
  ClearScreen();
  OpenSecretWord = UpperCaseText(OpenSecretWord);
}
