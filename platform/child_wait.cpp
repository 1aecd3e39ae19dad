// A bounded wait for a child: poll, and past the limit end its whole process group.
#include "platform/child_wait.h"

#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <ctime>

namespace platform {
namespace {

int print_limit_ms = 30000;
constexpr int poll_ms = 20;
constexpr int term_grace_ms = 1000;  // after SIGTERM, before SIGKILL

void pause_ms(int ms) {
    timespec pause{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {}
}

// The child's status if it has ended within ms; false otherwise (or when it cannot be waited for).
bool ended_within(pid_t child, int ms, int& status, bool& gone) {
    for (int waited = 0;; waited += poll_ms) {
        pid_t got = ::waitpid(child, &status, WNOHANG);
        if (got == child) return true;
        if (got < 0 && errno != EINTR) {
            gone = true;
            return false;
        }
        if (waited >= ms) return false;
        pause_ms(poll_ms);
    }
}

}  // namespace

int print_wait_limit_ms() { return print_limit_ms; }
void print_wait_limit_set(int milliseconds) { print_limit_ms = milliseconds; }

bool child_wait_limited(pid_t child, int limit_ms, int& status) {
    bool gone = false;
    if (ended_within(child, limit_ms, status, gone)) return true;
    if (gone) return false;
    ::kill(-child, SIGTERM);
    if (!ended_within(child, term_grace_ms, status, gone) && !gone) {
        ::kill(-child, SIGKILL);
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    }
    ::kill(-child, SIGKILL);  // whatever the spooler's client left running in its group
    return false;
}

}  // namespace platform
