// "DEL name" as unlink(2) and "TYPE name >PRN:" as the print spooler client lp, both without a
// shell: the command lines the programs hand to the DOS command interpreter.
#include "platform/dos_command.h"

#include <strings.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "platform/child_process.h"
#include "platform/child_wait.h"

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
bool plain_name(const char* name) {
    return std::strchr(name, '/') == nullptr && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
}

int del_file(const char* name) { return ::unlink(name) == 0 ? 0 : 1; }

// lp name, its input from and its output to /dev/null, the default action for every signal.
// Gives lp's exit status, or 128 and the signal number when a signal killed it.
int print_file(const char* name) {
    char program[] = "lp";
    char argument[name_limit + 1];
    std::strcpy(argument, name);
    char* argv[] = {program, argument, nullptr};
    // A group of its own, so that a client that never returns can be stopped with all it started.
    child_spawn spawn{program, argv, true, true, {}, true, print_wait_limit_ms(), nullptr};
    sigfillset(&spawn.reset);
    child_end end = spawn_and_wait(spawn);
    switch (end.how) {
    case child_ending::not_started:
    case child_ending::stopped: return -1;  // stopped past the limit: not printed
    case child_ending::exited: return end.code;
    case child_ending::killed: return 128 + end.code;
    }
    return -1;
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
