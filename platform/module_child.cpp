// The running module's process id and ending it from a signal handler.
#include "platform/module_child.h"

#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <ctime>

namespace platform {
namespace {

volatile std::sig_atomic_t running = 0;  // a pid_t fits: both are int here
constexpr int poll_ms = 20;

bool ended(pid_t child) {
    int status = 0;
    pid_t got = ::waitpid(child, &status, WNOHANG);
    return got == child || (got < 0 && errno != EINTR);
}

}  // namespace

void module_child_set(pid_t child) { running = static_cast<std::sig_atomic_t>(child); }

pid_t module_child_running() { return static_cast<pid_t>(running); }

bool module_child_end(int sig) {
    pid_t child = static_cast<pid_t>(running);
    if (child <= 0) return false;
    int saved = errno;
    ::kill(child, sig);
    bool gone = false;
    for (int waited = 0; waited < module_end_wait_ms && !(gone = ended(child)); waited += poll_ms) {
        timespec pause{0, poll_ms * 1000000L};
        nanosleep(&pause, nullptr);
    }
    if (!gone) {
        ::kill(child, SIGKILL);
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {}
    }
    running = 0;
    errno = saved;
    return true;
}

}  // namespace platform
