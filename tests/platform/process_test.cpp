// Starting child programs from the program directory: the termination word of each way they end,
// and which file is started.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/memory_console.h"
#include "platform/process.h"
#include "platform/program_directory.h"
#include "tests/support/scratch_dir.h"

namespace {

// A temporary directory made the current one for the time of a test, with scripts written into it.
class ProcessTest : public ::testing::Test {
protected:
    // Scripts are written by relative name, so the directory must be current before a test calls
    // script. The program directory is set to the same place, and tests that need the two apart
    // set it again.
    void SetUp() override {
        dir_ = file_test::temporary_directory("corvale_process_").string();
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        old_dir_ = here;
        ASSERT_EQ(chdir(dir_.c_str()), 0);
        platform::program_directory_set(dir_);
        platform::memory_console_start();
    }
    void TearDown() override {
        platform::program_directory_set("");
        // Goes back first, so that the directory being removed is not the current one.
        ASSERT_EQ(chdir(old_dir_.c_str()), 0);
        std::string command = "rm -rf '" + dir_ + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    void script(const std::string& path, const std::string& body, mode_t mode = 0755) {
        std::ofstream out(path);
        out << "#!/bin/sh\n" << body << "\n";
        // Closing writes out the buffered text and lets go of the file, which Linux refuses to
        // execute while it is open for writing.
        out.close();
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
    }
    std::string dir_, old_dir_;
};

TEST_F(ProcessTest, TerminationWordOfEachWayTheChildEnds) {
    struct ending {
        const char* body;
        // An exit status fills only the low byte, so 300 arrives as 300 & 0xFF = 44. Death by a
        // signal lies above it: 0x100 for SIGINT, 0x200 for the other two signals tried.
        int word;
    } endings[] = {
        {"exit 0", 0},
        {"exit 3", 3},
        {"exit 300", 300 & 0xFF},
        {"kill -INT $$", 0x100},
        {"kill -TERM $$", 0x200},
        {"kill -KILL $$", 0x200},
    };
    for (const ending& e : endings) {
        script("CHILD.EXE", e.body);
        EXPECT_EQ(platform::program_start("CHILD.EXE", "x"), e.word) << e.body;
    }
}

TEST_F(ProcessTest, TheChildGetsTheOneArgumentByteForByte) {
    // The exit status names the check that failed: 9 for a wrong number of arguments, 8 for a
    // changed byte. Octal 201 is 0x81, which is not valid UTF-8 alone, so any conversion of the
    // text on the way would show.
    script("ARGS.EXE",
           "[ \"$#\" -eq 1 ] || exit 9\n"
           "[ \"$1\" = \"$(printf '\\201')\" ] || exit 8\n"
           "printf '%s' \"$1\" > got.txt; exit 0");
    EXPECT_EQ(platform::program_start("ARGS.EXE", "\x81"), 0);
    std::ifstream in("got.txt");
    std::string got;
    std::getline(in, got);
    EXPECT_EQ(got, "\x81");
}

TEST_F(ProcessTest, ProgramsThatCannotBeStartedGiveMinusOne) {
    script("NOTEXEC.EXE", "exit 0", 0644);
    // Executable, but in no format the kernel knows. A start that fell back to the shell, as
    // execvp does, would run it and not give -1.
    std::ofstream("NOSHEBANG.EXE") << "\x7f"
                                      "garbage";
    ASSERT_EQ(chmod("NOSHEBANG.EXE", 0755), 0);
    ASSERT_EQ(mkdir("DIR.EXE", 0755), 0);
    ASSERT_EQ(mkdir("sub", 0755), 0);
    // This one could run; it is refused because the name given has a directory in it.
    script("sub/CHILD.EXE", "exit 0");
    for (const char* file : {"MISSING.EXE", "NOTEXEC.EXE", "NOSHEBANG.EXE", "DIR.EXE", "sub/CHILD.EXE", ""})
        EXPECT_EQ(platform::program_start(file, "x"), -1) << file;
    EXPECT_EQ(platform::program_start(nullptr, "x"), -1);
}

TEST_F(ProcessTest, AProgramOnThePathButNotHereIsNotFound) {
    ASSERT_EQ(mkdir("bin", 0755), 0);
    script("bin/ONPATH.EXE", "exit 0");
    const char* old_path = std::getenv("PATH");
    // Copied before setenv, which may invalidate the pointer from getenv.
    std::string saved = old_path != nullptr ? old_path : "";
    setenv("PATH", (dir_ + "/bin:" + saved).c_str(), 1);
    int word = platform::program_start("ONPATH.EXE", "x");
    // PATH is put back before the checks, so a failure cannot leave it changed for later tests.
    setenv("PATH", saved.c_str(), 1);
    EXPECT_EQ(word, -1);
    EXPECT_EQ(platform::program_start("sh", "-c"), -1);  // /bin/sh is there, but not here
}

// The data folder (the current directory) and the program directory apart: the program is taken
// from its directory only, and runs in the data folder.
TEST_F(ProcessTest, TheProgramComesFromTheProgramDirectoryAndRunsInTheCurrentOne) {
    ASSERT_EQ(mkdir("lib", 0755), 0);
    platform::program_directory_set(dir_ + "/lib");
    // The relative where.txt lands in the directory the child runs in, so reading it below from
    // the current directory already tests half of the claim.
    script("lib/WHERE.EXE", "pwd > where.txt; exit 6");
    script("HERE.EXE", "exit 0");
    EXPECT_EQ(platform::program_start("WHERE.EXE", "x"), 6);
    std::ifstream in("where.txt");
    std::string where;
    std::getline(in, where);
    char real[4096];
    // The temporary path may go through symbolic links, so it is resolved before it is compared
    // with what the child printed.
    ASSERT_NE(realpath(dir_.c_str(), real), nullptr);
    EXPECT_EQ(where, real);
    EXPECT_EQ(platform::program_start("HERE.EXE", "x"), -1) << "the current directory is not looked in";
}

TEST_F(ProcessTest, TheProgramDirectoryIsTheRunningProgramsOwn) {
    // An empty setting means the directory of the running executable, here the test program
    // itself.
    platform::program_directory_set("");
    char exe[4096];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(n, 0);
    // readlink does not end the text with a zero, so the length comes from n.
    std::string file(exe, static_cast<std::size_t>(n));
    EXPECT_EQ(platform::program_directory(), file.substr(0, file.rfind('/')));
}

// A signal handler may portably write only an object of this type.
volatile sig_atomic_t interrupted = 0;
void count_signal(int) { interrupted = 1; }

TEST_F(ProcessTest, KeyboardSignalsAreTheChildsWhileItRunsAndOursAgainAfter) {
    struct sigaction mine {
    }, old{}, now{};
    mine.sa_handler = count_signal;
    sigemptyset(&mine.sa_mask);
    ASSERT_EQ(sigaction(SIGINT, &mine, &old), 0);
    // The shell signals its parent, this test process, and then ends normally with 4.
    script("CHILD.EXE", "kill -INT $PPID; exit 4");  // Ctrl-C at the terminal reaches us too
    interrupted = 0;
    EXPECT_EQ(platform::program_start("CHILD.EXE", "x"), 4);
    // Checked after the child has ended, so a SIGINT merely held back and delivered later would
    // fail here too.
    EXPECT_EQ(interrupted, 0);
    // With no new action given, this only reads the one in force, to see that the handler was put
    // back.
    sigaction(SIGINT, nullptr, &now);
    EXPECT_EQ(now.sa_handler, count_signal);

    // Started with Ctrl-C ignored (as a background job is), the child keeps it ignored.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, nullptr);
    // The shell signals itself. Had the ignored state not been passed on, it would die of SIGINT
    // and the word would be 0x100, not 5.
    script("CHILD.EXE", "kill -INT $$; exit 5");
    EXPECT_EQ(platform::program_start("CHILD.EXE", "x"), 5);
    sigaction(SIGINT, &old, nullptr);
}

TEST_F(ProcessTest, TheScreenIsShownBeforeTheChildStarts) {
    script("CHILD.EXE", "exit 0");
    // Only the growth counts, since presents may already have been made before this point.
    int before = platform::memory_presents();
    EXPECT_EQ(platform::program_start("CHILD.EXE", "x"), 0);
    EXPECT_GT(platform::memory_presents(), before);
}

}  // namespace
