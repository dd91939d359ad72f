// The drill holds the secret words and the access code in its memory and
// its environment: no other process of the user reads them there, and no
// core file keeps them.
#pragma once

// The process becomes not dumpable (so its memory and environment in /proc
// are closed to the user's other processes, and no debugger attaches) and
// its core limit zero. First thing in main, before any secret is read.
void KeepMemoryPrivate();
