/*
 * Brings the shared state to its start values, shows the opening screens, loads and checks the
 * question files, then alternates between the menu and the chosen format. The order in StartUp
 * matters: later steps use what earlier ones set or load.
 */
#include "shell/startup.h"

#include "bank/question_bank.h"
#include "console/console.h"
#include "console/pause_prompt.h"
#include "engine/design_suggestions.h"
#include "engine/drill_state.h"
#include "engine/integrity.h"
#include "engine/release_screen.h"
#include "engine/results_record.h"
#include "formats/game_state.h"
#include "formats/submarine.h"
#include "settings/screen_colours.h"
#include "settings/secret_words.h"
#include "shell/bank_loading.h"
#include "shell/format_menu.h"
#include "shell/glyph_notice.h"
#include "shell/title_screens.h"

// The overall score and allHardestDone are reset here and not in ResetDrillCounters, so a counter
// reset alone leaves them as they are.
void SetStartValues() {
  GameSpeed = 0.5;
  ColourChoice = 31;
  Submarine.seaPhase = 0;
  SecretWord = "NO SECRET WORD HAS BEEN GIVEN";
  DrillState.allHardestDone = false;
  OpenSecretWord = NoOpenSecretWord;
  BuildSubmarineSprites();
  DrillState.overallScore = 0;
}

void ResetDrillCounters() {
  DrillState.correctCount.fill(0);
  DrillState.missedCount.fill(0);
  DrillState.totalCorrect = 0;
  DrillState.totalAnswered = 0;
  DrillState.currentLevel = 1;
  DrillState.recentCorrectWeight = 0;
  DrillState.recentAnswerWeight = 0;
}

void StartIntegrityCheck() {
  ResetIntegrityCheck();
  RegisterTitleScreenTexts();
  RegisterReleaseScreenTexts();
  RegisterDesignSuggestionTexts();
}

void StartUp() {
  SetStartValues();
  ReseedRandom();
  StartIntegrityCheck();
  // Loaded before the first screen is shown, and needed again below to read the question files.
  const LoadedDecodeTable table = LoadDecodeTableOrEnd();
  ClearScreen();
  ShowTitleScreen();
  PausePrompt();
  ShowReleaseScreen();
  PausePrompt();
  ShowStartInstructions();
  ResetDrillCounters();
  ReseedRandom();
  DrawLevelThreshold();
  const std::uint64_t bankDigest = LoadQuestionFilesOrEnd(table);
  CheckQuestionFileDigests(QuestionBank);
  NoteBankLoaded(bankDigest);
  ClearQuestionFlags();
  DrillState.currentLevel = 1;
  PausePrompt();
  TellOfGlyphsShownAsOthers();
  // Last, so that the test comes after the question files' digests have been checked.
  TestIntegrityCheck();
}

void RunMainLoop() {
  // There is no exit condition: the run leaves by an exception such as ProgramEnd, which main
  // catches to give the terminal back.
  for (;;) {
    const char choice = ShowFormatMenu();
    EndLine();
    DispatchFormatChoice(choice);
  }
}

void RunDrill() {
  StartUp();
  RunMainLoop();
}
