// The bank a results record is analysed against, from a folder of its
// sources or of its packed files: the digest its rows carry and, for each
// question, its text and where it stands.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bank/question_bank.h"
#include "bankpack/model/run_result.h"
#include "bankpack/results/analysis.h"

struct QuestionPlace {
  std::string file;  // the level's source, or its question file
  int line = 0;      // the question's first line there
  std::string text;  // code page 437, with the line-break markup
};

struct ResultsBank {
  std::uint64_t digest = 0;
  std::array<std::vector<QuestionPlace>, LevelCount> questions;  // levels 1 to 4, in file order

  BankIdentity Identity() const;
  std::size_t QuestionCount() const;
};

struct ResultsBankRead {
  ResultsBank bank;
  std::vector<std::string> errors;  // the bank is not to be used when there is one
  RunStatus status = RunStatus::Done;  // Faults for faults in the bank, CannotReadOrWrite for a folder that cannot be read
};

// Sources are the folder's four level files, found as packing finds them,
// and their digest is that of the files packing them gives; without them,
// the folder's five packed files.
ResultsBankRead ReadResultsBank(const std::string& folder);
