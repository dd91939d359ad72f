/*
 * Checks that a key buffer works as a queue of single codes which takes a key of one or two codes
 * entirely or refuses it. The limit is tested by filling a buffer to a chosen distance from its
 * room, adding one key, then draining it and comparing everything that comes out.
 */
#include "terminal/key_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Codes = std::vector<std::uint8_t>;

const Codes Up{0, 72};

// Filled with extended keys but for `free` codes of room.
KeyBuffer FilledBut(std::size_t free) {
  KeyBuffer buffer;
  // Two-code keys alone can't fill an odd number of codes: for 5, the loop stops at 4 and the
  // plain key below adds the fifth.
  for (std::size_t kept = 0; kept + 2 <= KeyBuffer::Room - free; kept += 2) buffer.Add(Up);
  if ((KeyBuffer::Room - free) % 2 == 1) buffer.Add({'a'});
  return buffer;
}

Codes TakeAll(KeyBuffer& buffer) {
  Codes taken;
  while (!buffer.Empty()) taken.push_back(buffer.Take());
  return taken;
}

TEST(KeyBufferTest, CodesComeOutInTheOrderTheyWentIn) {
  KeyBuffer buffer;
  EXPECT_TRUE(buffer.Empty());
  EXPECT_TRUE(buffer.Add({'x'}));
  EXPECT_TRUE(buffer.Add(Up));
  EXPECT_TRUE(buffer.Add({13}));
  EXPECT_EQ(TakeAll(buffer), (Codes{'x', 0, 72, 13}));
}

// A key that does not fit is dropped whole, never its first code alone.
TEST(KeyBufferTest, AKeyIsKeptOnlyWhereAllItsCodesFit) {
  struct Case {
    const char* what;
    std::size_t free;
    Codes key;
    bool kept;
  };
  const Case cases[] = {
      {"the last code of room takes a plain key", 1, {'a'}, true},
      {"but not an extended one", 1, Up, false},
      {"two codes of room take an extended key", 2, Up, true},
      {"a full buffer takes nothing", 0, {'a'}, false},
  };
  for (const Case& c : cases) {
    KeyBuffer buffer = FilledBut(c.free);
    // Draining empties a buffer, so the expected contents come from a twin and the tested one is
    // still full when the key is added.
    KeyBuffer unchanged = FilledBut(c.free);
    Codes expected = TakeAll(unchanged);
    if (c.kept) expected.insert(expected.end(), c.key.begin(), c.key.end());
    EXPECT_EQ(buffer.Add(c.key), c.kept) << c.what;
    EXPECT_EQ(TakeAll(buffer), expected) << c.what;
  }
}

}  // namespace
