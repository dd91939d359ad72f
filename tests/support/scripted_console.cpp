/*
 * Puts a scripted platform under each test, gives the shared state its start values, and runs
 * operations that are expected to stop by throwing. An operation can throw ProgramEnd, throw
 * ScriptExhausted or return; each runner accepts one of these and reports the other two as
 * failures, with the screen as it stood.
 */
#include "scripted_console.h"

#include "bank/bank_directory.h"
#include "engine/drill_state.h"
#include "engine/results_record.h"
#include "shell/startup.h"

void ScriptedConsoleTest::SetUp() {
  InstallPlatform(platform);
  UseBankPlaces({""});
  StartResultsRecord("", "", "");
  SetStartValues();
  ResetDrillCounters();
  ReseedRandom();
  DrawLevelThreshold();
  StartIntegrityCheck();
}

void ScriptedConsoleTest::TearDown() { UninstallPlatform(); }

std::string ScriptedConsoleTest::Dump() {
  std::string dump;
  for (int row = 1; row <= Screen::Rows; ++row) dump += Row(row) + "\n";
  return dump;
}

ProgramEnd ScriptedConsoleTest::RunToProgramEnd(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const ProgramEnd& end) {
    return end;
  } catch (const ScriptExhausted&) {
    ADD_FAILURE() << "ran out of scripted keys; screen:\n" << Dump();
    // ADD_FAILURE does not stop the test, so the caller still gets a value; -1 marks it as no real
    // ending.
    return {-1, "keys ran out"};
  }
  ADD_FAILURE() << "returned instead of ending the program; screen:\n" << Dump();
  return {-1, "returned"};
}

void ScriptedConsoleTest::RunUntilKeysRunOut(const std::function<void()>& operation) {
  try {
    operation();
    ADD_FAILURE() << "returned before the keys ran out; screen:\n" << Dump();
  } catch (const ScriptExhausted&) {
  } catch (const ProgramEnd& end) {
    ADD_FAILURE() << "ended the program with " << end.exitCode << " " << end.message << "; screen:\n"
                  << Dump();
  }
}
