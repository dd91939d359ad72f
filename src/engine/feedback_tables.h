// The praise and consolation messages, by level (1..4) and slot (1..8).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "bank/question_bank.h"

constexpr std::size_t FeedbackSlots = 8;
// Level l's messages are table[l - 1], in slot order.
using FeedbackTable = std::array<std::array<std::string_view, FeedbackSlots>, LevelCount>;
extern const FeedbackTable PraiseTable;
extern const FeedbackTable ConsolationTable;

// A praise line carries this many less-than signs after its message.
constexpr std::size_t PraiseArrowCount = 23;
