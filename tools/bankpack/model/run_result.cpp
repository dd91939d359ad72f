/*
 * Gathers a run's messages and keeps the gravest status it has met.
 */
#include "bankpack/model/run_result.h"

#include <algorithm>
#include <utility>

// Compares by declaration order, so RunStatus must list its values from mildest to gravest.
RunStatus Graver(RunStatus a, RunStatus b) { return std::max(a, b); }

void RunResult::Fail(RunStatus failure, std::string message) {
  status = Graver(status, failure);
  messages.push_back(std::move(message));
}

void RunResult::AddLines(const std::string& text) {
  std::size_t start = 0;
  while (start < text.size()) {
    // Without a further '\n' the line runs to the end. "a\n\nb\n" gives "a", "" and "b": empty
    // lines are kept, but a final break adds none.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    messages.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::string QuestionCountsText(const std::array<int, LevelCount + 1>& counts) {
  return std::to_string(counts[1]) + " + " + std::to_string(counts[2]) + " + " + std::to_string(counts[3]) + " + " +
         std::to_string(counts[4]) + " questions";
}
