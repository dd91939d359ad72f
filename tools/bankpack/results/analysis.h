// The item analysis's tables, filled one row at a time: per student and per
// question, and the rows of other banks counted apart. Nothing of a row is
// kept beyond what the tables count, so a record of any length costs the
// memory of its students and questions.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>

#include "bank/question_bank.h"
#include "bankpack/results/level_path.h"
#include "bankpack/results/record_row.h"
#include "bankpack/results/seconds_histogram.h"

struct StudentFigures {
  std::unordered_set<std::uint64_t> runs;
  std::size_t answers = 0;
  std::size_t right = 0;
  std::uint64_t tenths = 0;  // time on task: the seconds of every answer, in tenths
  int highestLevel = 0;      // asked at or moved to
  bool completed = false;    // a run ended with the hardest level completed
  LevelPath path;
};

struct QuestionFigures {
  std::size_t asked = 0;
  std::array<std::size_t, ChosenCount> chosen{};  // by Chosen
  std::size_t hints = 0;                          // asks with the hint seen first
  SecondsHistogram seconds;

  std::size_t Right() const { return chosen[static_cast<int>(Chosen::Right)]; }
};

struct QuestionKey {
  int level = 0;
  int number = 0;
  auto operator<=>(const QuestionKey&) const = default;
};

// The bank the rows are to be of: its digest and its levels' sizes.
struct BankIdentity {
  std::uint64_t digest = 0;
  std::array<int, LevelCount> questions{};  // levels 1 to 4
};

class ResultsTally {
 public:
  // Of so many other banks the rows are counted by bank; beyond, together.
  static constexpr std::size_t OtherBanksNamed = 100;

  // Without a bank given, the rows are taken to be of the bank the first row names.
  explicit ResultsTally(std::optional<BankIdentity> bank);

  // Counts the row, or says why it cannot be of the bank: a question its level lacks.
  std::optional<std::string> Take(const ResultsRow& row);

  std::optional<std::uint64_t> Bank() const;

  std::map<std::string, StudentFigures, std::less<>> students;
  std::map<QuestionKey, QuestionFigures> questions;
  std::size_t answers = 0;
  std::size_t runEnds = 0;
  std::map<std::uint64_t, std::size_t> otherBanks;  // rows by bank, for the first OtherBanksNamed banks
  std::size_t otherBanksRowsUnnamed = 0;

 private:
  StudentFigures& Student(std::string_view name);
  void TakeAnswer(const ResultsRow& row, StudentFigures& student);
  void TakeOtherBank(std::uint64_t bank);

  std::optional<BankIdentity> bank_;
};

// A share in percent to a tenth: "96.7"; as the report shows it, "96.7 %".
std::string PercentFigure(std::size_t count, std::size_t of);
std::string PercentText(std::size_t count, std::size_t of);
