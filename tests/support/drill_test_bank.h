// A drill on a small bank held in memory, for the engine and format tests.
// The decode table is the identity code, so every text decodes as written.
#pragma once

#include <array>
#include <string>

#include "bank/decode_table.h"
#include "bank/question_bank.h"
#include "bank_test_files.h"
#include "engine/drill_state.h"
#include "engine/integrity.h"
#include "scripted_console.h"

inline void InstallIdentityDecodeTable() { DecodeTable = DecodeTreeOf(IdentityCodes()); }

// Level l gets counts[l] questions; question n of level l reads "question l.n",
// its answers "right l.n", "wrong l.n a", "wrong l.n b" and its hint "hint l.n".
inline void InstallMemoryBank(const std::array<int, 5>& counts) {
  for (int level = 1; level <= LevelCount; ++level) {
    auto& records = QuestionBank.records[static_cast<std::size_t>(level)];
    records.clear();
    for (int n = 1; n <= counts[static_cast<std::size_t>(level)]; ++n) {
      const std::string id = std::to_string(level) + "." + std::to_string(n);
      records.push_back({"question " + id, {"right " + id, "wrong " + id + " a", "wrong " + id + " b"},
                         "hint " + id, false, false});
    }
    QuestionBank.questionCount[static_cast<std::size_t>(level)] = counts[static_cast<std::size_t>(level)];
  }
}

// The digit of the correct answer as shown, and of a wrong one.
inline int RightDigit() { return CorrectDigit(); }
inline int WrongDigit() { return CorrectDigit() % 3 + 1; }

class DrillTest : public ScriptedConsoleTest {
 protected:
  void SetUp() override {
    ScriptedConsoleTest::SetUp();
    ResetIntegrityCheck();
    InstallIdentityDecodeTable();
    InstallMemoryBank({0, 6, 6, 6, 6});
    DrillState.levelThreshold = 0.83;
    // As a shuffle that left the stored order would.
    AnswerOrder = {0, 1, 2, 3};
  }
};
