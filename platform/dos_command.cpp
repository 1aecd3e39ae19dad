// "DEL name" as unlink(2) and "TYPE name >PRN:" as the print spooler client lp, both without a
// shell: the command lines the programs hand to the DOS command interpreter.
#include "platform/dos_command.h"
#include "platform/child_wait.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <strings.h>

extern char** environ;

namespace platform {
namespace {

constexpr int name_limit = 127;

// The next blank-separated word of line at p, copied into word; false when there is none or it
// is too long.
bool next_word(const char*& p, char* word) {
    while (*p == ' ') ++p;
    int n = 0;
    while (*p != '\0' && *p != ' ') {
        if (n == name_limit) return false;
        word[n++] = *p++;
    }
    word[n] = '\0';
    return n > 0;
}

bool at_end(const char* p) {
    while (*p == ' ') ++p;
    return *p == '\0';
}

// One file of the current directory: no directory part.
bool plain_name(const char* name) { return std::strchr(name, '/') == nullptr && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0; }

int del_file(const char* name) { return ::unlink(name) == 0 ? 0 : 1; }

// lp name, its input from and its output to /dev/null, the default action for every signal.
int print_file(const char* name) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    // A group of its own, so that a client that never returns can be stopped with all it started.
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    char program[] = "lp";
    char argument[name_limit + 1];
    std::strcpy(argument, name);
    char* argv[] = {program, argument, nullptr};
    pid_t child = 0;
    int started = posix_spawnp(&child, program, &actions, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    if (!child_wait_limited(child, print_wait_limit_ms(), status)) return -1;  // stopped: not printed
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace

int dos_command(const char* command_line) {
    if (command_line == nullptr) return -1;
    const char* p = command_line;
    char verb[name_limit + 1], name[name_limit + 1], target[name_limit + 1];
    if (!next_word(p, verb) || !next_word(p, name) || !plain_name(name)) return -1;
    if (strcasecmp(verb, "DEL") == 0 && at_end(p)) return del_file(name);
    if (strcasecmp(verb, "TYPE") == 0 && next_word(p, target) && strcasecmp(target, ">PRN:") == 0 && at_end(p))
        return print_file(name);
    return -1;
}

}  // namespace platform
