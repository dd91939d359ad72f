// What the item analysis prints of a record's bytes: every control a
// question mark, every other character as it is.
#include "bankpack/results/terminal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TerminalText, EveryC0AndC1ControlIsAQuestionMarkAndAllElseStays) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"Ada Lovelace", "Ada Lovelace"},
      {"Eve\x1b[2J\r\n\t", "Eve?[2J???"},
      {std::string("nul\0here", 8), "nul?here"},
      {"del\x7f", "del?"},
      // C1 as UTF-8: one question mark for the character's two bytes.
      {"csi\xc2\x9b" "2J \xc2\x80 \xc2\x9f", "csi?2J ? ?"},
      // C1 as raw bytes, which are no UTF-8, as an 8-bit terminal reads them.
      {"csi\x9b" "2J \x80\x9f", "csi?2J ??"},
      // The characters on either side of C1, and other bytes that are no UTF-8.
      {"\xc2\xa0\xc2\xbf Zo\xc3\xab \xe2\x82\xac ~", "\xc2\xa0\xc2\xbf Zo\xc3\xab \xe2\x82\xac ~"},
      {"latin \xe9\xa0\xff", "latin \xe9\xa0\xff"},
      {"cut \xc2", "cut \xc2"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownOnTerminal(c.text), c.shown) << c.text;
}

}  // namespace
