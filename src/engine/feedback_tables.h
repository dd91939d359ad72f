// The praise and consolation messages, by level (1..4) and slot (1..8).
#pragma once

#include "engine/drill_state.h"

void FillFeedbackTables(FeedbackTable& praise, FeedbackTable& consolation);
