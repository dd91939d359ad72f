// The question screen of every format, which the judge's review shows
// again: a cleared screen, the lines above the question, the laid-out
// question, the lines below it and the three answers where the screen puts them.
#pragma once

#include <span>
#include <string_view>

struct QuestionRecord;

// Where the three answers stand.
enum class AnswerPlacement {
  Listed,        // "p: answer" one a line below the text, each line ended
  Spaced,        // "p: answer" below the text, each after two line ends; the last line is not ended
  BottomRows,    // "p: answer" at column 1 of rows 23, 24 and 25
  LeftEdgeRows,  // the bare answer at column 1 of the row LeftEdgeAnswerRow gives
};

// A format's drawing shuffles the answers; the review shows them as the student saw them.
enum class AnswerOrdering { Shuffle, AsLastShown };

struct QuestionScreen {
  std::span<const std::string_view> linesAbove;  // from row 1, each ended
  std::span<const std::string_view> linesBelow;  // right under the question, each ended
  AnswerPlacement answers;
  AnswerOrdering ordering;
};

void DrawQuestionScreen(const QuestionRecord& record, const QuestionScreen& screen);

// The row of answer p (1..3) on a LeftEdgeRows screen: 10, 14, 18.
int LeftEdgeAnswerRow(int position);
