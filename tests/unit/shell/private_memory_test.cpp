// The drill's memory is kept from the user's other processes and from core
// files: checked in a child, so the test program itself stays as it was.
#include "shell/private_memory.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(PrivateMemory, TheProcessIsNotDumpableAndItsCoreLimitIsZero) {
  ASSERT_EQ(prctl(PR_GET_DUMPABLE), 1) << "a test program starts dumpable";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    KeepMemoryPrivate();
    rlimit core{};
    getrlimit(RLIMIT_CORE, &core);
    _exit((prctl(PR_GET_DUMPABLE) != 0 ? 1 : 0) | (core.rlim_cur != 0 ? 2 : 0) | (core.rlim_max != 0 ? 4 : 0));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  const int left = WEXITSTATUS(status);
  EXPECT_FALSE(left & 1) << "still dumpable";
  EXPECT_FALSE(left & 2) << "a core file may still be written";
  EXPECT_FALSE(left & 4) << "the core limit may be raised again";
}

}  // namespace
