// Waiting for a child process for a limited time: a print spooler that never returns (waiting
// on a network printer, say) must not hold the program.
#pragma once
#include <sys/types.h>

namespace platform {

// How long printing waits for the spooler's client: 30 seconds unless set (tests set less).
int print_wait_limit_ms();
void print_wait_limit_set(int milliseconds);

// Waits for child up to limit_ms and gives true with its wait status. When the time is up,
// the child's process group (the child leads it) is stopped, SIGTERM then SIGKILL, the child
// reaped, and false given.
bool child_wait_limited(pid_t child, int limit_ms, int& status);

}  // namespace platform
