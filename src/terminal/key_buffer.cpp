/*
 * Whole keys queue at the back; single codes leave from the front.
 */
#include "terminal/key_buffer.h"

bool KeyBuffer::Add(const std::vector<std::uint8_t>& key) {
  // With 29 held, a two-code key is refused.
  if (codes_.size() + key.size() > Room) return false;
  codes_.insert(codes_.end(), key.begin(), key.end());
  return true;
}

std::uint8_t KeyBuffer::Take() {
  const std::uint8_t code = codes_.front();
  codes_.pop_front();
  return code;
}
