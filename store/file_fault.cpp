// The fault injection counter of the write paths, and the step that meets it.
#include "store/file_fault.h"

#include <unistd.h>

#include <cerrno>

namespace store {
namespace {

int fail_at = 0;
int exit_at = 0;
int steps = 0;

}  // namespace

void file_fault_at(int n) {
    fail_at = n;
    exit_at = 0;
    steps = 0;
}

void file_fault_exit_at(int n) {
    fail_at = 0;
    exit_at = n;
    steps = 0;
}

bool file_fault_step() {
    ++steps;
    if (exit_at > 0 && steps == exit_at) ::_exit(file_fault_exit_status);
    return fail_at > 0 && steps == fail_at;
}

bool file_step_ok(bool ok) {
    if (file_fault_step()) {
        errno = ENOSPC;
        return false;
    }
    return ok;
}

int file_fault_steps() { return steps; }

}  // namespace store
