// A source's text as messages quote it: whole up to a screen width, cut
// with "…" beyond, counted in characters rather than bytes.
#include <string>

#include <gtest/gtest.h>

#include "bankpack/model/diagnostic.h"

namespace {

std::string Repeat(const std::string& piece, std::size_t times) {
  std::string text;
  for (std::size_t k = 0; k < times; ++k) text += piece;
  return text;
}

TEST(QuotedText, IsWholeUpToAScreenWidthAndCutWithAnEllipsisBeyond) {
  const struct {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"", "\"\""},
      {"AND", "\"AND\""},
      {Repeat("a", 80), "\"" + Repeat("a", 80) + "\""},
      {Repeat("a", 81), "\"" + Repeat("a", 79) + "…\""},
      {Repeat("a", 500), "\"" + Repeat("a", 79) + "…\""},
      // Characters, not bytes: 80 Greek letters fit, 81 do not.
      {Repeat("Ω", 80), "\"" + Repeat("Ω", 80) + "\""},
      {Repeat("Ω", 81), "\"" + Repeat("Ω", 79) + "…\""},
  };
  for (const auto& c : cases) EXPECT_EQ(QuotedText(c.text), c.quoted) << c.text.size() << " bytes";
}

}  // namespace
