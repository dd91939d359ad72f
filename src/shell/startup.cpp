#include "shell/startup.h"

#include "bank/decode_table.h"
#include "bank/question_bank.h"
#include "bank/question_files.h"
#include "console/console.h"
#include "engine/drill_state.h"
#include "engine/feedback_tables.h"
#include "formats/game_speed.h"
#include "formats/submarine.h"
#include "settings/screen_colours.h"
#include "shell/format_menu.h"
#include "shell/integrity.h"
#include "shell/pause_prompt.h"
#include "shell/title_screens.h"

void SetStartValues() {
  GameSpeed = 0.5;
  ColourChoice = 31;
  SeaPhase = 0;
  SecretWord = "NO SECRET WORD HAS BEEN GIVEN";
  DrillState.allHardestDone = false;
  OpenSecretWord = "X";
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

void StartUp() {
  SetStartValues();
  ReseedRandom();
  ResetIntegrityCheck();
  LoadDecodeTable();
  ClearScreen();
  ShowTitleScreen();
  PausePrompt();
  ShowReleaseScreen();
  PausePrompt();
  ShowStartInstructions();
  ResetDrillCounters();
  ReseedRandom();
  DrawLevelThreshold();
  FillFeedbackTables(PraiseTable, ConsolationTable);
  LoadQuestionFiles();
  ClearQuestionFlags();
  DrillState.currentLevel = 1;
  PausePrompt();
  TestIntegrityCheck();
}

void RunDrill() {
  StartUp();
  RunMainLoop();
}
