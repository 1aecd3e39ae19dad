// Starting a child program from the running program's directory with posix_spawn and reading how
// it ended.
#include "platform/process.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "platform/console.h"
#include "platform/program_directory.h"

extern char** environ;

namespace platform {
namespace {

// Only a plain name of a regular, executable file in the program directory can be started.
bool startable(const char* file, std::string& path) {
    if (file == nullptr || file[0] == '\0' || std::strchr(file, '/') != nullptr) return false;
    path = program_directory() + "/" + file;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    return access(path.c_str(), X_OK) == 0;
}

// While the child runs, Ctrl-C and Ctrl-\ at the terminal are for the child, not for us.
struct keyboard_signals_ignored {
    struct sigaction old_int {}, old_quit {};
    keyboard_signals_ignored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGINT, &ignore, &old_int);
        sigaction(SIGQUIT, &ignore, &old_quit);
    }
    ~keyboard_signals_ignored() {
        sigaction(SIGINT, &old_int, nullptr);
        sigaction(SIGQUIT, &old_quit, nullptr);
    }
    keyboard_signals_ignored(const keyboard_signals_ignored&) = delete;
    keyboard_signals_ignored& operator=(const keyboard_signals_ignored&) = delete;
};

// Ctrl-C and Ctrl-\ reach the child with the action they had before we ignored them (the
// default, unless we were started with them ignored); caught signals are reset by the exec and
// ignored ones stay ignored, as the user set them; the child starts with no signal blocked.
struct spawn_attributes {
    posix_spawnattr_t attr{};
    explicit spawn_attributes(const keyboard_signals_ignored& keyboard) {
        posix_spawnattr_init(&attr);
        sigset_t reset, none;
        sigemptyset(&reset);
        sigemptyset(&none);
        if (keyboard.old_int.sa_handler != SIG_IGN) sigaddset(&reset, SIGINT);
        if (keyboard.old_quit.sa_handler != SIG_IGN) sigaddset(&reset, SIGQUIT);
        posix_spawnattr_setsigdefault(&attr, &reset);
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    ~spawn_attributes() { posix_spawnattr_destroy(&attr); }
    spawn_attributes(const spawn_attributes&) = delete;
    spawn_attributes& operator=(const spawn_attributes&) = delete;
};

int wait_for(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status) & 0xFF;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) return 0x100;
    return 0x200;
}

int spawn_and_wait(const std::string& path, const char* file, const char* argument) {
    std::string name = file, arg = argument != nullptr ? argument : "";
    char* argv[] = {name.data(), arg.data(), nullptr};
    keyboard_signals_ignored keyboard;
    spawn_attributes attributes(keyboard);
    pid_t child = 0;
    if (posix_spawn(&child, path.c_str(), nullptr, &attributes.attr, argv, environ) != 0) return -1;
    return wait_for(child);
}

}  // namespace

int program_start(const char* file, const char* argument) {
    std::string path;
    if (!startable(file, path)) return -1;
    const console_backend& c = console();
    c.present();
    c.suspend();
    int result = spawn_and_wait(path, file, argument);
    c.resume();
    return result;
}

}  // namespace platform
