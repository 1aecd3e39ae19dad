// Between a program and the child it starts on the same terminal: the environment variable that
// tells the child it shares the screen, and the pipe through which the child hands back the bytes
// it read past its last key (the letter after an Esc, say), so that no typed key is lost.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/key_decoder.h"
#include "platform/terminal_state.h"

namespace platform {
namespace {

// "<pid of the program that holds the terminal>:<file descriptor of the pipe's write end>".
constexpr const char* variable = "CORVALE_TERMINAL";

int offered[2] = {-1, -1};  // the pipe offered to a running child
int handback = -1;          // where our own leftover goes at the end

void close_fd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace

void handoff_offer() {
    close_fd(offered[0]);
    close_fd(offered[1]);
    char value[48];
    if (pipe2(offered, O_CLOEXEC | O_NONBLOCK) != 0) {
        offered[0] = offered[1] = -1;
        std::snprintf(value, sizeof value, "%ld:-1", static_cast<long>(getpid()));
    } else {
        fcntl(offered[1], F_SETFD, 0);  // the child inherits the write end
        std::snprintf(value, sizeof value, "%ld:%d", static_cast<long>(getpid()), offered[1]);
    }
    setenv(variable, value, 1);
}

void handoff_collect() {
    unsetenv(variable);
    close_fd(offered[1]);
    if (offered[0] >= 0) {
        unsigned char bytes[key_longest_sequence];
        ssize_t n = 0;
        while ((n = read(offered[0], bytes, sizeof bytes)) < 0 && errno == EINTR) {}
        if (n > 0) terminal_input_take(bytes, static_cast<int>(n));
    }
    close_fd(offered[0]);
}

bool handoff_accept() {
    const char* value = std::getenv(variable);
    if (value == nullptr) return false;
    long pid = 0;
    int fd = -1;
    bool ours = std::sscanf(value, "%ld:%d", &pid, &fd) == 2 && pid == static_cast<long>(getppid());
    unsetenv(variable);  // our own children are told afresh
    if (!ours) return false;
    struct stat info {};
    if (fd > STDERR_FILENO && fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode)) {
        fcntl(fd, F_SETFD, FD_CLOEXEC);
        handback = fd;
    }
    return true;
}

void handoff_return() {
    if (handback < 0) return;
    unsigned char bytes[key_longest_sequence];
    int n = terminal_input_leftover(bytes, static_cast<int>(sizeof bytes));
    if (n > 0) {
        ssize_t ignored = write(handback, bytes, static_cast<std::size_t>(n));
        (void)ignored;
    }
    close_fd(handback);
}

}  // namespace platform
