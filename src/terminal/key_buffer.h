// The PC's keyboard buffer, as the terminal platform keeps it: the DOS key
// codes typed but not yet read by the program, with the room it had.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

class KeyBuffer {
 public:
  // Fifteen keys of two codes.
  static constexpr std::size_t Room = 30;

  bool Empty() const { return codes_.empty(); }
  // A key's codes are kept together or not at all: false, keeping
  // nothing, where they do not all fit.
  bool Add(const std::vector<std::uint8_t>& key);
  // The oldest code; the buffer must not be empty.
  std::uint8_t Take();

 private:
  std::deque<std::uint8_t> codes_;
};
