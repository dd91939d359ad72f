// Judging an answer: counters, feedback, flags, scores and the level move.
#pragma once

#include <cstdint>

void JudgeAnswer();
void OfferQuestionReview(std::int32_t question, std::int32_t level);
