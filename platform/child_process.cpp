// posix_spawn and waitpid behind one call, with how the child ended read from the wait status.
#include "platform/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

// POSIX leaves this declaration to the program; passing environ on gives the child the same
// environment.
extern char** environ;

namespace platform {
namespace {

// Owns both spawn objects from init to destroy; a copy would destroy them twice, so copying is
// deleted.
struct spawn_attributes {
    posix_spawnattr_t attr{};
    posix_spawn_file_actions_t actions{};
    explicit spawn_attributes(const child_spawn& spawn) {
        posix_spawnattr_init(&attr);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attr, &spawn.reset);
        posix_spawnattr_setsigmask(&attr, &none);
        // Without these flags posix_spawn ignores the signal set and mask stored above.
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        posix_spawn_file_actions_init(&actions);
        if (spawn.output_discarded) {
            posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            // Actions run in the order added, so output must already be /dev/null when error is
            // duplicated from it.
            posix_spawn_file_actions_adddup2(&actions, 1, 2);
        }
    }
    ~spawn_attributes() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
    spawn_attributes(const spawn_attributes&) = delete;
    spawn_attributes& operator=(const spawn_attributes&) = delete;
};

}  // namespace

child_end spawn_and_wait(const child_spawn& spawn) {
    const child_end not_started{child_ending::not_started, 0};
    pid_t child = 0;
    {
        spawn_attributes attributes(spawn);
        auto start = spawn.search_path ? posix_spawnp : posix_spawn;
        if (start(&child, spawn.program, &attributes.actions, &attributes.attr, spawn.argv, environ) != 0)
            return not_started;
    }
    int status = 0;
    // Only an interrupted wait is repeated; any other failure is reported as not_started, even
    // though the child was spawned.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return not_started;
    }
    if (WIFEXITED(status)) return {child_ending::exited, WEXITSTATUS(status)};
    // A child ended by SIGKILL gives killed with code 9.
    return {child_ending::killed, WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

}  // namespace platform
