// The module program that the launcher is running, known to the signal handlers so that a
// SIGTERM, SIGHUP or SIGINT sent to the launcher ends the module too instead of leaving it
// running in the background.
#pragma once
#include <sys/types.h>

namespace platform {

// Set while the child runs (0 when none).
void module_child_set(pid_t child);
pid_t module_child_running();

// Async-signal-safe: passes sig to the running module and waits for it, at most
// module_end_wait_ms (then SIGKILL). True when a module was running; it has ended then.
inline constexpr int module_end_wait_ms = 3000;
bool module_child_end(int sig);

}  // namespace platform
