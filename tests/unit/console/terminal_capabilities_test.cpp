#include "console/terminal_capabilities.h"

#include <gtest/gtest.h>

namespace {

// What the frames may hand numbers to: a string parameter would be read
// from a number as a pointer.
TEST(TerminalCapabilitiesTest, AControlTakesOnlyTheNumbersItIsGiven) {
  const struct {
    const char* control;
    int count;
    bool fits;
  } cases[] = {
      {"\033[%i%p1%d;%p2%dH", 2, true},
      {"\033[%?%p1%{8}%<%t3%p1%d%e38;5;%p1%d%;m", 1, true},
      {"\033[%p1%dC", 1, true},
      {"100%% sure", 0, true},
      {"\033[%p1%s;%p2%sH", 2, false},
      {"\033[%p1%l%dH", 1, false},
      {"\033[%p1%d;%p3%dH", 2, false},
      {"\033[%p0%dH", 2, false},
      {"\033[%", 1, false},
  };
  for (const auto& c : cases) EXPECT_EQ(TakesNumbersOnly(c.control, c.count), c.fits) << c.control;
}

}  // namespace
