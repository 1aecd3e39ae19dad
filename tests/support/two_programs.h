// Test support for two programs working in one folder at the same moment: the body runs in two
// child processes at once, given 0 and 1; each child's result is its exit status.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace file_test {

inline void two_programs_at_once(const std::function<int(int program)>& body) {
    pid_t children[2];
    for (int p = 0; p < 2; ++p) {
        children[p] = ::fork();
        ASSERT_GE(children[p], 0);
        if (children[p] == 0) ::_exit(body(p));
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a program failed";
    }
}

}  // namespace file_test
