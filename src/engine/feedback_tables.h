// The praise and consolation messages, by level (1..4) and slot (1..8).
#pragma once

#include <cstddef>

#include "engine/drill_state.h"

// A praise line carries this many less-than signs after its message.
constexpr std::size_t PraiseArrowCount = 23;

void FillFeedbackTables(FeedbackTable& praise, FeedbackTable& consolation);
