// A fresh run with the fixture bank for a game test; table-driven tests
// start each case with FreshRun.
#pragma once

#include <vector>

#include "fixture_bank.h"
#include "scripted_console.h"

class GameTest : public ScriptedConsoleTest {
 protected:
  void SetUp() override { FreshRun(); }

  void FreshRun() {
    ScriptedConsoleTest::SetUp();
    LoadFixtureBank();
    platform.ClearWaits();
  }
};

inline bool Contains(const std::vector<int>& waits, int wait) {
  for (int w : waits) {
    if (w == wait) return true;
  }
  return false;
}
