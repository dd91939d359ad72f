#include "bankpack/results/level_path.h"

#include <algorithm>

void LevelPath::Add(int level) {
  if (answers_ == Width * perDigit_) {
    // The row is full: each pair of digits becomes one, and the second half is free.
    for (std::size_t k = 0; k < Width / 2; ++k) levels_[k] = std::max(levels_[2 * k], levels_[2 * k + 1]);
    perDigit_ *= 2;
  }
  const std::size_t digit = answers_ / perDigit_;
  const auto value = static_cast<std::uint8_t>(level);
  levels_[digit] = answers_ % perDigit_ == 0 ? value : std::max(levels_[digit], value);
  ++answers_;
}

std::string LevelPath::Digits() const {
  std::string digits;
  const std::size_t shown = (answers_ + perDigit_ - 1) / perDigit_;
  for (std::size_t k = 0; k < shown; ++k) digits.push_back(static_cast<char>('0' + levels_[k]));
  return digits;
}
