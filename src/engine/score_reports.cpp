#include "engine/score_reports.h"

#include <cmath>

#include "console/console.h"
#include "console/pause_prompt.h"
#include "engine/drill_state.h"
#include "engine/integrity.h"
#include "engine/release_screen.h"
#include "settings/secret_words.h"

namespace {
void EndLines(int count) {
  for (int i = 0; i < count; ++i) EndLine();
}

void RevealSecretWords() {
  ClearScreen();
  if (!RunVerified()) {
    // A changed bank or program text could have handed out the words unearned.
    WriteText(UnverifiedReason());
    EndLine();
    return;
  }
  WriteText("Secret Word: " + SecretWord);
  EndLine();
  WriteText("Open Secret Word: " + OpenSecretWord);
  EndLine();
}
}  // namespace

long long ScorePercentage() {
  // overallScore holds its fraction in binary, so a half such as 23 of 40 (57.5) can fall a
  // hair short of .5 and round down; no score of a run under 500 million answers comes this
  // close to a half without being one.
  constexpr double HalfMargin = 1e-9;
  return std::llround(DrillState.overallScore * 100.0 + HalfMargin);
}

void ShowCurrentScore() {
  ClearScreen();
  EndLines(7);
  WriteText("Your current percentage score is: ");
  WriteNumber(ScorePercentage());
  EndLine();
}

void FinishRun() {
  ClearScreen();
  EndLines(10);
  WriteText("         Please wait as your score is computed");
  EndLine();

  ClearScreen();
  EndLines(8);
  WriteText("            Your AVERAGE percentage SCORE was: ");
  WriteNumber(ScorePercentage());
  EndLine();
  WriteText("                     Thanks for practicing. ");
  EndLine();
  EndLines(6);
  WriteText(std::string(18, ' '));
  PausePrompt();

  ShowReleaseScreen();
  PausePrompt();

  if (DrillState.allHardestDone) RevealSecretWords();
  EndProgram();
}
