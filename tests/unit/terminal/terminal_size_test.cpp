#include "terminal/terminal_size.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The request keeps its sentences whole where they fit, breaks them
// between words where they do not, and never reaches the last column or
// goes past the last row.
TEST(TerminalSizeTest, TheEnlargeRequestBreaksIntoLinesThatFit) {
  const struct {
    TerminalSize size;
    std::vector<std::string> lines;
  } cases[] = {
      {{80, 24},
       {"drillrun needs a terminal of at least 80 x 25;", "this one is 80 x 24.",
        "Please enlarge the window, or press Ctrl-C to leave."}},
      {{40, 10},
       {"drillrun needs a terminal of at least", "80 x 25;", "this one is 40 x 10.", "Please enlarge the window, or press",
        "Ctrl-C to leave."}},
      {{12, 3}, {"drillrun", "needs a", "terminal of"}},
      {{5, 6}, {"dril", "lrun", "need", "s a", "term", "inal"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EnlargeRequestLines(c.size), c.lines) << c.size.columns << " x " << c.size.rows;
  }
}

// Centred: each line placed by its own cursor address on a cleared screen.
TEST(TerminalSizeTest, TheEnlargeRequestIsCentred) {
  const std::string cup = "\033[%i%p1%d;%p2%dH";
  EXPECT_EQ(EnlargeRequest({40, 10}, cup),
            "\033[3;2Hdrillrun needs a terminal of at least\033[4;17H80 x 25;\033[5;11Hthis one is 40 x 10."
            "\033[6;3HPlease enlarge the window, or press\033[7;13HCtrl-C to leave.");
}

}  // namespace
