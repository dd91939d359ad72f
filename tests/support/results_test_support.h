// Results records written by hand for the item analysis's tests: rows as
// the drill writes them, with only what a test cares about to fill in.
#pragma once

#include <string>
#include <vector>

#include "bank/csv.h"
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

// A row's fields by column, as the drill fills them in.
using Fields = std::vector<std::string>;

inline Fields AnswerFields(const Answer& a) {
  Fields fields(RecordColumns.size());
  fields[RecordColumn::Time] = "2026-12-20T09:41:07+01:00";
  fields[RecordColumn::Student] = a.student;
  fields[RecordColumn::Run] = a.run;
  fields[RecordColumn::Bank] = a.bank;
  fields[RecordColumn::Row] = AnswerRowKind;
  fields[RecordColumn::Level] = std::to_string(a.level);
  fields[RecordColumn::QuestionNumber] = std::to_string(a.question);
  fields[RecordColumn::Format] = "choice";
  fields[RecordColumn::Chosen] = a.chosen;
  fields[RecordColumn::Correct] = a.chosen == "right" ? "yes" : "no";
  fields[RecordColumn::Hint] = a.hint ? "yes" : "no";
  fields[RecordColumn::Seconds] = a.seconds;
  fields[RecordColumn::LevelAfter] = std::to_string(a.levelAfter);
  return fields;
}

inline Fields EndFields(const std::string& student, int levelAfter, bool completed, const std::string& run = Run,
                        const std::string& bank = Bank) {
  Fields fields(RecordColumns.size());
  fields[RecordColumn::Time] = "2026-12-20T09:45:00+01:00";
  fields[RecordColumn::Student] = student;
  fields[RecordColumn::Run] = run;
  fields[RecordColumn::Bank] = bank;
  fields[RecordColumn::Row] = EndRowKind;
  fields[RecordColumn::LevelAfter] = std::to_string(levelAfter);
  fields[RecordColumn::Average] = "50.0";
  fields[RecordColumn::Completed] = completed ? "yes" : "no";
  return fields;
}

// The fields as one row of CSV, without its line end.
inline std::string Row(const Fields& fields) {
  const std::string line = CsvLine(fields);
  return line.substr(0, line.size() - 2);
}

inline std::string AnswerRow(const Answer& a) { return Row(AnswerFields(a)); }

inline std::string EndRow(const std::string& student, int levelAfter, bool completed, const std::string& run = Run,
                          const std::string& bank = Bank) {
  return Row(EndFields(student, levelAfter, completed, run, bank));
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
