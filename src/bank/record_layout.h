// The results record's layout, which the drill writes and the teacher's
// tool reads back (RESULTS.md tells it): the columns every row has, the
// header row of their names, and the names of the answer taken.
#pragma once

#include <array>
#include <string>
#include <string_view>

inline constexpr std::array<std::string_view, 15> RecordColumns = {
    "time",    "student", "run",  "bank",    "row",         "level",   "question", "format",
    "chosen",  "correct", "hint", "seconds", "level_after", "average", "completed"};

// The answer taken, in the order of the source's answers, and none where a
// game ended without a digit: the chosen column's words.
inline constexpr std::array<std::string_view, 4> ChosenAnswerNames = {"right", "wrong1", "wrong2", "none"};

// The first row of every record: the column names, joined by commas.
std::string RecordHeader();
