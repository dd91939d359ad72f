// What a run of one of bankpack's modes did, as a value: how it ended, what
// it has to say on standard error, and what it shows on standard output.
// The command line prints it and chooses the exit code from the status.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "bank/question_bank.h"

enum class RunStatus {
  Done,              // packed, checked, unpacked, exported, or every row read
  Faults,            // the sources, the packed bank or the records have faults
  CannotReadOrWrite  // a file could not be read or written, or the arguments name none
};

// The graver of the two.
RunStatus Graver(RunStatus a, RunStatus b);

struct RunResult {
  RunStatus status = RunStatus::Done;
  std::vector<std::string> messages;  // for standard error, a line each, in the order they arose
  std::string output;                 // for standard output: a report or a table
  std::string summary;                // what was done, when it was: "packed 1 + 1 + 1 + 1 questions into bank"

  // Ends the run with the message, unless it ended graver already.
  void Fail(RunStatus failure, std::string message);
  // Each line of `text` as a message.
  void AddLines(const std::string& text);
};

// "3 + 4 + 5 + 6 questions", for levels 1 to 4 (index 0 is unused).
std::string QuestionCountsText(const std::array<int, LevelCount + 1>& counts);
