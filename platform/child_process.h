// Spawning a child program and waiting for it, and how it ended: the one spawn-and-wait of the
// programs (starting the module programs, and lp for printing).
#pragma once
#include <csignal>

namespace platform {

// How a child ended: it could not be started (or not waited for), it exited with a status, or a
// signal killed it.
enum class child_ending { not_started, exited, killed };

struct child_end {
    child_ending how;
    int code;  // the exit status when it exited, the signal number when it was killed, else 0
};

// How the child is started: program is a path, or a name looked up on PATH when search_path is
// set; output_discarded gives it /dev/null as standard input, output and error; the signals in
// reset start with their default action; it starts with no signal blocked.
struct child_spawn {
    const char* program;
    char* const* argv;
    bool search_path;
    bool output_discarded;
    sigset_t reset;
};

// Starts the child and waits until it has ended (a wait cut short by a signal is taken up again).
child_end spawn_and_wait(const child_spawn& spawn);

}  // namespace platform
