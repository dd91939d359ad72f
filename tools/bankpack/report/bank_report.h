// The teacher's report on a bank: what lets a student guess an answer from
// its form instead of knowing it, hints that give the answer away, questions
// asked twice, screen fit, and the questions given the made hint. It is
// advice and never refuses a bank.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bank/question_bank.h"
#include "bankpack/imports/bank_sources.h"
#include "bankpack/model/diagnostic.h"
#include "bankpack/model/question.h"

// `count` of the `of` questions a figure counts; chance is one in three.
struct Ratio {
  int count = 0;
  int of = 0;
  double Percent() const { return of == 0 ? 0.0 : 100.0 * count / of; }
};

struct LevelFigures {
  Ratio longest;           // the right answer is the unique longest (questions whose answers are not numbers)
  Ratio longestAmongLong;  // the same where the longest answer has 20 or more characters
  Ratio middleNumber;      // the right answer is the middle value (questions whose answers are all numbers)
};

// An answer that is a number: sign, digits and decimal fraction, then the
// rest of the text (a unit, say).
struct AnswerNumber {
  bool negative = false;
  std::string whole;     // without leading zeros
  std::string fraction;  // without trailing zeros
  std::string suffix;
};
std::optional<AnswerNumber> AnswerAsNumber(const std::string& answer);
// Below zero, zero or above zero as `a` is less than, equal to or more than `b`, as decimals.
int CompareNumbers(const AnswerNumber& a, const AnswerNumber& b);

LevelFigures FiguresOf(const std::vector<SourceQuestion>& questions);

struct LevelReport {
  std::string files;  // "tri.txt", or "tri.txt and bank.gift"
  int questions = 0;
  int withScreenFitWarnings = 0;
  LevelFigures figures;
  int hintsGivingAnswer = 0;
  int nearDuplicates = 0;  // questions with the words of an earlier one
  std::string beyondAscii;  // its characters that need more than ASCII, between blanks
  std::vector<Diagnostic> findings;  // by file, then by line
};

// Over the questions that were read whole; a source with faults is reported as far as it goes.
std::array<LevelReport, LevelCount> ReportOn(const BankLevels& levels);

std::string ReportText(const std::array<LevelReport, LevelCount>& report);
