// Judging an answer: counters, feedback, flags, scores and the level move.
#pragma once

#include <cstdint>

// The answer is the format's: the digit (1..3) of the answer the student
// took, or 0 when a game ended without one; it is right when it is CorrectDigit().
void JudgeAnswer(int digit);
void OfferQuestionReview(std::int32_t question, std::int32_t level);
