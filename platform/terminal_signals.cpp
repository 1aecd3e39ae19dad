// Signal handlers that give the terminal back as found before the process ends or stops, and
// tell the key reader about resizes.
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/terminal_state.h"

namespace platform {
namespace {

// Only async-signal-safe calls: write and tcsetattr, with strings made beforehand.
// While a child has the terminal it is in the modes as found; only the shell's screen, when this
// program took it away and is ending, is given back.
void give_back_tty(bool ending) {
    terminal_state& t = terminal();
    if (!terminal_started || (terminal_suspended && !(ending && t.alternate))) return;
    ssize_t ignored = write(STDOUT_FILENO, t.restore, static_cast<std::size_t>(t.restore_length));
    (void)ignored;
    if (!terminal_suspended) tcsetattr(STDIN_FILENO, TCSANOW, &t.found);
}

void wake(char event) {
    int saved = errno;
    if (terminal().wake[1] >= 0) {
        ssize_t ignored = write(terminal().wake[1], &event, 1);
        (void)ignored;
    }
    errno = saved;
}

// Installed with SA_RESETHAND: the raise runs the default action once the handler returns.
void on_ending(int sig) {
    int saved = errno;
    give_back_tty(true);
    terminal_started = 0;
    raise(sig);
    errno = saved;
}

void on_stop(int) {
    int saved = errno;
    bool had_tty = terminal_started && !terminal_suspended;
    give_back_tty(false);
    kill(getpid(), SIGSTOP);
    if (had_tty) wake('c');  // continued: the key reader takes the tty again and repaints
    errno = saved;
}

void on_resize(int) { wake('w'); }
void on_continue(int) { wake('c'); }

void install(int sig, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    struct sigaction old {};
    sigaction(sig, nullptr, &old);
    if (old.sa_handler == SIG_IGN && sig != SIGWINCH && sig != SIGCONT) return;  // left ignored, as we were started
    sigaction(sig, &action, nullptr);
}

}  // namespace

void terminal_signals_install() {
    for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        install(sig, on_ending, SA_RESETHAND);
    install(SIGTSTP, on_stop, SA_RESTART);
    install(SIGWINCH, on_resize, SA_RESTART);
    install(SIGCONT, on_continue, SA_RESTART);
}

}  // namespace platform
