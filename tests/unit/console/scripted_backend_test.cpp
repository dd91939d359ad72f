#include "console/scripted_backend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A long scripted run (hundreds of waits an answer) keeps a small log of
// its latest waits, in order, while the virtual clock counts every one.
TEST(ScriptedBackendTest, ALongRunKeepsOnlyItsLatestWaits) {
  ScriptedPlatform platform;
  constexpr int Total = 1'000'000;
  for (int wait = 1; wait <= Total; ++wait) platform.Wait(wait % 1000);

  const std::vector<int>& waits = platform.Waits();
  ASSERT_GE(waits.size(), ScriptedPlatform::WaitLogKept);
  EXPECT_LE(waits.size(), 2 * ScriptedPlatform::WaitLogKept);
  for (std::size_t back = 1; back <= waits.size(); ++back) {
    ASSERT_EQ(waits[waits.size() - back], static_cast<int>((Total + 1 - back) % 1000)) << back << " from the end";
  }
  std::uint64_t expectedMillis = 0;
  for (int wait = 1; wait <= Total; ++wait) expectedMillis += static_cast<std::uint64_t>(wait % 1000);
  EXPECT_EQ(platform.VirtualMillis(), expectedMillis);
}

}  // namespace
