// A student's path through the levels over the answers, as a row of
// digits that fits a line however many answers there are: while they fit,
// a digit an answer; beyond, each digit stands for a run of answers twice
// as long as before and shows the highest level among them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class LevelPath {
 public:
  static constexpr std::size_t Width = 40;

  void Add(int level);
  // "1122334" for the answers so far; empty for none.
  std::string Digits() const;
  // How many answers each digit stands for (the last may stand for fewer).
  std::size_t AnswersPerDigit() const { return perDigit_; }

 private:
  std::array<std::uint8_t, Width> levels_{};
  std::size_t answers_ = 0;
  std::size_t perDigit_ = 1;
};
