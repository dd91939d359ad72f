// One row of a results record, as RESULTS.md lays it out: the columns, the
// header a record begins with, and a row's fields read into what the item
// analysis counts, or why they are no such row.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bank/record_layout.h"

constexpr std::size_t ResultsColumnCount = RecordColumns.size();

// The answer taken, in the order of the source's answers.
enum class Chosen : int { Right, FirstWrong, SecondWrong, None };
constexpr int ChosenCount = 4;
// "right", "wrong1", "wrong2", "none", as the chosen column holds them.
const char* ChosenName(Chosen chosen);

struct ResultsRow {
  bool runEnd = false;       // the row a run ends with; otherwise an answer's
  std::string_view student;  // valid while the row is being taken
  std::uint64_t run = 0;
  std::uint64_t bank = 0;
  int levelAfter = 0;
  // An answer's:
  int level = 0;
  int question = 0;
  Chosen chosen = Chosen::None;
  bool hint = false;
  int tenths = 0;  // the seconds to answer, in tenths
  // A run end's:
  bool completed = false;
};

struct ResultsRowRead {
  ResultsRow row;
  std::optional<std::string> fault;  // why the fields are no row; the row is then not to be used
};

// The row the fields of one CSV row make.
ResultsRowRead ReadResultsRow(const std::vector<std::string_view>& fields);

// Why the fields are not the header, or nothing when they are.
std::optional<std::string> HeaderProblem(const std::vector<std::string_view>& fields);
