// Starting a child program from the running program's directory with posix_spawn and reading how
// it ended.
#include "platform/process.h"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>

#include "platform/child_process.h"
#include "platform/console.h"
#include "platform/module_child.h"
#include "platform/program_directory.h"
#include "platform/terminal_state.h"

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
    struct sigaction old_int {
    }, old_quit{};
    keyboard_signals_ignored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        struct sigaction interrupt {};
        interrupt.sa_sigaction = on_module_interrupt;
        interrupt.sa_flags = SA_SIGINFO;
        sigemptyset(&interrupt.sa_mask);
        sigaction(SIGINT, nullptr, &old_int);
        sigaction(SIGINT, old_int.sa_handler == SIG_IGN ? &ignore : &interrupt, nullptr);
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
// ignored ones stay ignored, as the user set them.
sigset_t keyboard_reset(const keyboard_signals_ignored& keyboard) {
    sigset_t reset;
    sigemptyset(&reset);
    if (keyboard.old_int.sa_handler != SIG_IGN) sigaddset(&reset, SIGINT);
    if (keyboard.old_quit.sa_handler != SIG_IGN) sigaddset(&reset, SIGQUIT);
    return reset;
}

// The termination word of how the child ended.
int termination_word(const child_end& end) {
    switch (end.how) {
    case child_ending::not_started:
    case child_ending::stopped: return -1;
    case child_ending::exited: return end.code & 0xFF;
    case child_ending::killed: return end.code == SIGINT ? 0x100 : 0x200;
    }
    return -1;
}

int child_run(const std::string& path, const char* file, const char* argument) {
    std::string name = file, arg = argument != nullptr ? argument : "";
    char* argv[] = {name.data(), arg.data(), nullptr};
    keyboard_signals_ignored keyboard;
    // Known to the signal handlers while it runs: a SIGTERM, SIGHUP or SIGINT to us ends it too.
    child_spawn spawn{path.c_str(), argv, false, false, keyboard_reset(keyboard), false, 0, module_child_set};
    return termination_word(spawn_and_wait(spawn));
}

}  // namespace

int program_start(const char* file, const char* argument) {
    std::string path;
    if (!startable(file, path)) return -1;
    const console_backend& c = console();
    c.present();
    c.suspend();
    int result = child_run(path, file, argument);
    c.resume();
    return result;
}

}  // namespace platform
