// Results records written by hand for the item analysis's tests: rows as
// the drill writes them, with only what a test cares about to fill in.
#pragma once

#include <string>
#include <vector>

#include "bankpack/results/record_row.h"

namespace results_test {

constexpr const char* Bank = "0c5d2e91f4a7b388";
constexpr const char* OtherBank = "77aa00bb11cc22dd";
constexpr const char* Run = "5f1c09a2b7e3d411";

struct Answer {
  std::string student = "Ada";
  int level = 1;
  int question = 1;
  std::string chosen = "right";
  bool hint = false;
  std::string seconds = "6.2";
  int levelAfter = 1;
  std::string run = Run;
  std::string bank = Bank;
};

inline std::string AnswerRow(const Answer& a) {
  return "2026-12-20T09:41:07+01:00," + a.student + "," + a.run + "," + a.bank + ",answer," +
         std::to_string(a.level) + "," + std::to_string(a.question) + ",choice," + a.chosen + "," +
         (a.chosen == "right" ? "yes" : "no") + "," + (a.hint ? "yes" : "no") + "," + a.seconds + "," +
         std::to_string(a.levelAfter) + ",,";
}

inline std::string EndRow(const std::string& student, int levelAfter, bool completed, const std::string& run = Run,
                          const std::string& bank = Bank) {
  return "2026-12-20T09:45:00+01:00," + student + "," + run + "," + bank + ",end,,,,,,,," +
         std::to_string(levelAfter) + ",50.0," + (completed ? "yes" : "no");
}

// The header and the rows, each ended by CR LF.
inline std::string Record(const std::vector<std::string>& rows) {
  std::string record = RecordHeader() + "\r\n";
  for (const std::string& row : rows) record += row + "\r\n";
  return record;
}

// `count` answers to one question, all taking `chosen`.
inline std::vector<std::string> Asks(int count, int level, int question, const std::string& chosen) {
  std::vector<std::string> rows;
  for (int k = 0; k < count; ++k) rows.push_back(AnswerRow({.level = level, .question = question, .chosen = chosen}));
  return rows;
}

inline void Append(std::vector<std::string>& rows, const std::vector<std::string>& more) {
  rows.insert(rows.end(), more.begin(), more.end());
}

}  // namespace results_test
