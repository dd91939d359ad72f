// A fresh scripted console for each test: a new screen model, a backend
// with no keys and virtual time at 0, and the run's start values.
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/screen.h"
#include "scripted_platform.h"

class ScriptedConsoleTest : public ::testing::Test {
 protected:
  // Installs the backend and gives every shared value its start value, as
  // start-up does.
  void SetUp() override;
  // Takes the backend away with the test that owns it.
  void TearDown() override;

  // Row text (1-based) with trailing blanks dropped.
  static std::string Row(int row) { return TheScreen().RowText(row); }
  static const Cell& CellAt(int column, int row) { return TheScreen().At(column, row); }
  // All 25 rows, one per line, for failure messages.
  static std::string Dump();

  // Runs an operation until it ends the program; returns the exit code.
  // Fails the test if it returns or runs out of keys instead.
  static ProgramEnd RunToProgramEnd(const std::function<void()>& operation);
  // Runs an operation until the key script is used up; fails if it returns or ends the program.
  static void RunUntilKeysRunOut(const std::function<void()>& operation);

  ScriptedPlatform platform;
};
