// The praise and consolation messages, by level (1..4) and slot (1..8).
#pragma once

#include <array>
#include <string>

using FeedbackTable = std::array<std::array<std::string, 9>, 5>;

extern FeedbackTable PraiseTable;
extern FeedbackTable ConsolationTable;

void FillFeedbackTables(FeedbackTable& praise, FeedbackTable& consolation);
