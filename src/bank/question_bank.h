// The question records of the four levels, as read from the question
// files and still compressed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bank/line_digest.h"

constexpr int LevelCount = 4;
constexpr int MaxQuestionsPerLevel = 300;
constexpr std::size_t QuestionTextLimit = 215;
constexpr std::size_t AnswerLimit = 66;
constexpr std::size_t HintLimit = 206;

struct QuestionRecord {
  std::string questionText;
  std::array<std::string, 3> answers;  // answers[0] is stored answer 1, the correct one
  std::string hint;
  bool answeredRight = false;
  bool answeredWrong = false;
};

// What a question file says of its own lines, for the integrity check to
// judge: the digest its end group records, and the one its lines give.
struct QuestionFileDigest {
  std::string recorded;                  // the end group's first line
  std::uint64_t computed = DigestStart;  // of every line before the end group
};

// Levels are indexed 1..4; index 0 is unused.
struct QuestionBankData {
  std::array<std::vector<QuestionRecord>, LevelCount + 1> records;
  std::array<std::int32_t, LevelCount + 1> questionCount{};
  std::array<QuestionFileDigest, LevelCount + 1> fileDigests;  // as the loader found them
};

extern QuestionBankData QuestionBank;
// The short names of levels 1 to 4, which the bank's sources go by.
constexpr std::array<const char*, LevelCount> LevelShortNames = {"tri", "eas", "med", "har"};

// Question number (1-based) of a level (1..4).
QuestionRecord& Question(int level, int number);
// Stored answer k (1..3) of a record.
const std::string& StoredAnswer(const QuestionRecord& record, int k);

void ClearQuestionFlags();
