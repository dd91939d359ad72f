// Judging an answer: counters, feedback, flags, scores and the level move.
#pragma once

#include <cstdint>

// The verdict is the format's: whether the student chose the correct answer.
void JudgeAnswer(bool correct);
void OfferQuestionReview(std::int32_t question, std::int32_t level);
