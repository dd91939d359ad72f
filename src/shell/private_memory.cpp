#include "shell/private_memory.h"

#include <sys/prctl.h>
#include <sys/resource.h>

// Neither call can fail for a process that lowers its own limits; should
// one, the drill runs as it would have, so there is nothing to report.
void KeepMemoryPrivate() {
  // The hard limit too, so that nothing the process runs can raise it again.
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  // Not dumpable also means no core even where the limit is raised from outside.
  prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}
