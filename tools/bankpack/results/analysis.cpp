/*
 * Sorts each results row into the tables and formats shares as percentages. Take is the way in: it
 * settles which bank is counted, sets rows of other banks apart, refuses impossible question
 * numbers, and only then touches the student and question tables. A refused row therefore leaves
 * no trace in them.
 */
#include "bankpack/results/analysis.h"

#include <algorithm>
#include <cstdio>

ResultsTally::ResultsTally(std::optional<BankIdentity> bank) : bank_(bank) {}

std::optional<std::uint64_t> ResultsTally::Bank() const {
  if (!bank_) return std::nullopt;
  return bank_->digest;
}

std::optional<std::string> ResultsTally::Take(const ResultsRow& row) {
  if (!bank_) {
    bank_ = BankIdentity{row.bank, {}};
    // The first row names a bank but not its level sizes, so each level gets the upper limit and
    // only numbers beyond that are refused.
    bank_->questions.fill(MaxQuestionsPerLevel);
  }
  if (row.bank != bank_->digest) {
    TakeOtherBank(row.bank);
    return std::nullopt;
  }
  // The end of a run is not checked for its question number.
  if (!row.runEnd && row.question > bank_->questions[row.level - 1]) {
    return "level " + std::to_string(row.level) + " of the bank holds " +
           std::to_string(bank_->questions[row.level - 1]) + " questions, and no question " +
           std::to_string(row.question);
  }
  StudentFigures& student = Student(row.student);
  student.runs.insert(row.run);
  student.highestLevel = std::max({student.highestLevel, row.level, row.levelAfter});
  if (row.runEnd) {
    ++runEnds;
    student.completed = student.completed || row.completed;
  } else {
    TakeAnswer(row, student);
  }
  return std::nullopt;
}

StudentFigures& ResultsTally::Student(std::string_view name) {
  // The map's transparent comparison finds a string_view directly; a string is built only for a
  // new student.
  const auto found = students.find(name);
  if (found != students.end()) return found->second;
  return students.emplace(std::string(name), StudentFigures{}).first->second;
}

void ResultsTally::TakeAnswer(const ResultsRow& row, StudentFigures& student) {
  ++answers;
  const bool right = row.chosen == Chosen::Right;
  ++student.answers;
  student.right += right ? 1 : 0;
  student.tenths += static_cast<std::uint64_t>(row.tenths);
  student.path.Add(row.level);

  QuestionFigures& question = questions[{row.level, row.question}];
  ++question.asked;
  ++question.chosen[static_cast<int>(row.chosen)];
  question.hints += row.hint ? 1 : 0;
  question.seconds.Add(row.tenths);
}

void ResultsTally::TakeOtherBank(std::uint64_t bank) {
  const auto found = otherBanks.find(bank);
  if (found != otherBanks.end()) {
    ++found->second;
  } else if (otherBanks.size() < OtherBanksNamed) {
    // Only new banks are turned away when the map is full; those already in it go on being counted
    // by the branch above.
    otherBanks.emplace(bank, 1);
  } else {
    ++otherBanksRowsUnnamed;
  }
}

std::string PercentFigure(std::size_t count, std::size_t of) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", of == 0 ? 0.0 : 100.0 * static_cast<double>(count) / static_cast<double>(of));
  return text;
}

std::string PercentText(std::size_t count, std::size_t of) { return PercentFigure(count, of) + " %"; }
