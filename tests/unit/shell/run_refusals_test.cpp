#include "shell/run_refusals.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each way the terminal cannot serve is told in words of its own, all
// ending the run with 1; the terminal's type is named where it matters.
TEST(RunRefusalsTest, EachTerminalFaultIsToldAndEndsWithOne) {
  using Kind = TerminalFault::Kind;
  const struct {
    TerminalFault fault;
    const char* told;
  } cases[] = {
      {{Kind::NotATerminal, "xterm", ""}, "drillrun: needs a terminal for its keyboard and screen\n"},
      {{Kind::UnknownType, "nosuch", ""}, "drillrun: cannot use the terminal \"nosuch\"\n"},
      {{Kind::UnknownType, "", ""}, "drillrun: cannot use the terminal \"\"\n"},
      {{Kind::CannotAddressCursor, "dumb", ""},
       "drillrun: the terminal \"dumb\" cannot move its cursor; it needs one that can\n"},
      {{Kind::UnfitControl, "hostile", "cup"},
       "drillrun: the terminal \"hostile\" describes cup in a way the drill cannot use;\n"
       "it needs another terminal type\n"},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    const int code = RefuseTerminal(c.fault);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.told);
    EXPECT_EQ(code, 1) << c.told;
  }
}

// The code is a secret: the refusal names the setting, never its value.
TEST(RunRefusalsTest, AnUntypeableAccessCodeEndsWith78WithoutShowingIt) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(RefuseUntypeableAccessCode(), 78);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "drillrun: DRILLRUN_ACCESS_CODE holds a character that cannot be typed\n");
}

}  // namespace
