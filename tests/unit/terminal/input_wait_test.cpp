#include "terminal/input_wait.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>

namespace {

using std::chrono::milliseconds;

// A pipe stands in for the keyboard: nothing to read until a test writes.
class InputWaitTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(pipe(ends_.data()), 0); }
  void TearDown() override {
    for (const int end : ends_) {
      if (end >= 0) close(end);
    }
  }
  int ReadEnd() const { return ends_[0]; }
  void CloseWriteEnd() {
    close(ends_[1]);
    ends_[1] = -1;
  }
  void Write() { ASSERT_EQ(write(ends_[1], "k", 1), 1); }

 private:
  std::array<int, 2> ends_{-1, -1};
};

// Only the lower bound: a busy machine may make a wait longer, never shorter.
TEST_F(InputWaitTest, AWaitWithoutInputNeverEndsBeforeItsDeadline) {
  for (const int wanted : {1, 2, 31}) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      const auto start = WaitClock::now();
      EXPECT_FALSE(AwaitInput(ReadEnd(), start + milliseconds(wanted)));
      EXPECT_GE(WaitClock::now() - start, milliseconds(wanted)) << "a wait of " << wanted << " ms";
    }
  }
}

TEST_F(InputWaitTest, AWaitOfZeroOrADeadlinePastReturnsWithoutSleeping) {
  EXPECT_FALSE(AwaitInput(ReadEnd(), WaitClock::now()));
  EXPECT_FALSE(AwaitInput(ReadEnd(), WaitClock::now() - milliseconds(5)));
}

TEST_F(InputWaitTest, AKeyOrAHangUpEndsTheWaitEarly) {
  // The deadline is far off: returning at all shows the wait was cut short.
  const auto farOff = WaitClock::now() + std::chrono::hours(1);
  Write();
  EXPECT_TRUE(AwaitInput(ReadEnd(), farOff));
  char key = 0;
  ASSERT_EQ(read(ReadEnd(), &key, 1), 1);
  CloseWriteEnd();
  EXPECT_TRUE(AwaitInput(ReadEnd(), farOff)) << "a keyboard that has gone must be noticed, not slept on";
}

}  // namespace
