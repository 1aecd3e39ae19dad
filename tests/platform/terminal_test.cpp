// The terminal backend on a real pseudo-terminal: a forked child takes it over, reports the keys
// it reads, and the test checks what reached the screen and the tty modes it leaves behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "platform/console.h"
#include "platform/process.h"
#include "platform/program_directory.h"
#include "platform/terminal.h"
#include "platform/video.h"

namespace {

using clock_type = std::chrono::steady_clock;

enum class child_mode { keys, hide_then_keys, abort_on_key, program_on_key };

// A child process with a pseudo-terminal as its controlling terminal, stdin and stdout.
class TerminalTest : public ::testing::Test {
protected:
    void SetUp() override {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master_, 0);
        ASSERT_EQ(grantpt(master_), 0);
        ASSERT_EQ(unlockpt(master_), 0);
        slave_name_ = ptsname(master_);
        resize(25, 80);
        slave_ = open(slave_name_.c_str(), O_RDWR | O_NOCTTY);
        ASSERT_GE(slave_, 0);
        ASSERT_EQ(tcgetattr(slave_, &found_), 0);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        report_ = fds[0];
        report_write_ = fds[1];
    }

    void TearDown() override {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(master_);
        close(slave_);
        close(report_);
        close(report_write_);
    }

    void resize(int rows, int cols) {
        winsize size{};
        size.ws_row = static_cast<unsigned short>(rows);
        size.ws_col = static_cast<unsigned short>(cols);
        ioctl(master_, TIOCSWINSZ, &size);
    }

    // The child: keys are reported one a line until 'q', which ends the terminal and the process.
    [[noreturn]] static void child_run(const std::string& slave_name, int report, child_mode mode) {
        setsid();
        int tty = open(slave_name.c_str(), O_RDWR);  // the session's controlling terminal
        if (tty < 0) _exit(90);
        dup2(tty, 0);
        dup2(tty, 1);
        if (tty > 1) close(tty);
        setenv("TERM", "xterm", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        if (!platform::terminal_start()) _exit(91);
        if (mode == child_mode::hide_then_keys) {
            platform::registers r{0x0100, 0, 0x2000, 0};
            platform::video_service(r);
        }
        for (;;) {
            int key = platform::key_wait();
            if (mode == child_mode::abort_on_key) std::abort();
            if (mode == child_mode::program_on_key && key == 'c') key = platform::program_start("CHILD.EXE", "x");
            platform::video_memory()[(3 * 80 + 5) * 2] = static_cast<std::uint8_t>(key);  // shown at row 3
            char line[16];
            int n = std::snprintf(line, sizeof line, "%d\n", key);
            if (write(report, line, static_cast<std::size_t>(n)) != n) _exit(92);
            if (key == 'q') break;
        }
        platform::terminal_end();
        _exit(0);
    }

    void start(child_mode mode) {
        pid_ = fork();
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) child_run(slave_name_, report_write_, mode);
        wait_for_screen("\x1b[H");  // the first paint has begun
    }

    void type(const std::string& bytes) {
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // Everything the child has sent to its screen so far, read until the text appears or 3 s pass.
    bool wait_for_screen(const std::string& text) {
        auto until = clock_type::now() + std::chrono::seconds(3);
        while (screen_.find(text, seen_) == std::string::npos) {
            if (clock_type::now() > until) return false;
            drain_screen(20);
        }
        seen_ = screen_.find(text, seen_) + text.size();
        return true;
    }

    void drain_screen(int wait_ms) {
        pollfd p{master_, POLLIN, 0};
        if (poll(&p, 1, wait_ms) <= 0) return;
        char buf[4096];
        ssize_t n = read(master_, buf, sizeof buf);
        if (n > 0) screen_.append(buf, static_cast<std::size_t>(n));
    }

    // The next key the child reports, or -1 after 3 s; the screen is drained meanwhile.
    int next_key() {
        std::string line;
        auto until = clock_type::now() + std::chrono::seconds(3);
        while (clock_type::now() < until) {
            drain_screen(0);
            pollfd p{report_, POLLIN, 0};
            if (poll(&p, 1, 10) <= 0) continue;
            char ch;
            if (read(report_, &ch, 1) != 1) return -1;
            if (ch == '\n') return std::atoi(line.c_str());
            line += ch;
        }
        return -1;
    }

    int wait_child() {
        int status = 0;
        auto until = clock_type::now() + std::chrono::seconds(3);
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (clock_type::now() > until) return -1;
            drain_screen(10);
        }
        drain_screen(10);
        pid_ = 0;
        return status;
    }

    void expect_tty_as_found() {
        termios now{};
        ASSERT_EQ(tcgetattr(slave_, &now), 0);
        EXPECT_EQ(now.c_lflag, found_.c_lflag);
        EXPECT_EQ(now.c_iflag, found_.c_iflag);
        EXPECT_EQ(now.c_oflag, found_.c_oflag);
        EXPECT_EQ(now.c_cflag, found_.c_cflag);
        EXPECT_NE(now.c_lflag & ECHO, 0u);
        EXPECT_NE(now.c_lflag & ICANON, 0u);
    }

    int master_ = -1, slave_ = -1, report_ = -1, report_write_ = -1;
    pid_t pid_ = 0;
    std::string slave_name_, screen_;
    std::size_t seen_ = 0;
    termios found_{};
};

TEST_F(TerminalTest, KeysArriveRawAndTheTtyIsGivenBackAsFound) {
    start(child_mode::keys);
    termios raw{};
    ASSERT_EQ(tcgetattr(slave_, &raw), 0);
    EXPECT_EQ(raw.c_lflag & (ECHO | ICANON | ISIG), 0u);

    struct typed {
        const char* bytes;
        int key;
    } keys[] = {
        {"\x03", 3}, {"\r", 13}, {"\n", 10}, {"\x7f", 8}, {"\x08", 8}, {"\x1b[A", 328},
        {"\x1bOP", 315}, {"\x1b[[E", 319}, {"\x1b[21~", 324}, {"\xc3\xa9", 130}, {"\x1b[E", -2}, {"a", 'a'},
    };
    for (const typed& k : keys) {
        type(k.bytes);
        if (k.key != -2) {  // -2: gives no key
            EXPECT_EQ(next_key(), k.key) << k.bytes + 1;
        }
    }

    // A sequence that arrives in two pieces is one key; a lone Esc is Esc soon after.
    type("\x1b[");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    type("B");
    EXPECT_EQ(next_key(), 336);
    auto sent = clock_type::now();
    type("\x1b");
    EXPECT_EQ(next_key(), 27);
    EXPECT_LT(clock_type::now() - sent, std::chrono::milliseconds(250));

    type("q");
    EXPECT_EQ(next_key(), 'q');
    int status = wait_child();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    expect_tty_as_found();
    EXPECT_EQ(screen_.find("\x1b[?1049"), std::string::npos) << "no switch to the alternate screen";
    EXPECT_EQ(screen_.find("\x1b[?47"), std::string::npos);
    EXPECT_NE(screen_.rfind("\x1b[?25h"), std::string::npos) << "the cursor is shown at the end";
}

TEST_F(TerminalTest, ChangedCellsOnlyAfterTheFirstPaint) {
    start(child_mode::keys);
    type("x");
    ASSERT_EQ(next_key(), 'x');
    drain_screen(50);
    std::size_t before = seen_ = screen_.size();
    type("y");  // the child writes it into one cell, and the next wait for a key sends that cell
    ASSERT_EQ(next_key(), 'y');
    ASSERT_TRUE(wait_for_screen("\x1b[1;1H"));
    EXPECT_EQ(screen_.substr(before), "\x1b[4;6Hy\x1b[1;1H");
    before = screen_.size();
    type("y");  // the same key again changes no cell: nothing is sent
    ASSERT_EQ(next_key(), 'y');
    drain_screen(100);
    EXPECT_EQ(screen_.substr(before), "");
    type("q");
    next_key();
    wait_child();
}

TEST_F(TerminalTest, ASmallTerminalShowsANoticeDropsKeysAndRepaintsWhenLargeAgain) {
    start(child_mode::keys);
    resize(20, 60);
    kill(pid_, SIGWINCH);  // as the terminal would on a resize of its window
    ASSERT_TRUE(wait_for_screen("Please make the terminal at least 80 x 25 (it is 60 x 20)."));
    type("x");  // cannot be seen: dropped
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    resize(30, 100);
    kill(pid_, SIGWINCH);
    ASSERT_TRUE(wait_for_screen("\x1b[H\x1b[2J\x1b[1;1H")) << "cleared";
    ASSERT_TRUE(wait_for_screen("\x1b[25;1H")) << "and sent whole";
    type("y");
    EXPECT_EQ(next_key(), 'y');
    type("q");
    next_key();
    wait_child();
}

TEST_F(TerminalTest, EndingSignalsGiveTheTtyBackWithTheCursorShown) {
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        seen_ = screen_.size();
        start(child_mode::hide_then_keys);
        ASSERT_TRUE(wait_for_screen("\x1b[?25l")) << "cursor hidden: " << sig;
        kill(pid_, sig);
        int status = wait_child();
        ASSERT_TRUE(WIFSIGNALED(status)) << sig;
        EXPECT_EQ(WTERMSIG(status), sig);
        EXPECT_TRUE(wait_for_screen("\x1b[?25h")) << "cursor shown again: " << sig;
        expect_tty_as_found();
    }
}

TEST_F(TerminalTest, ACrashGivesTheTtyBack) {
    start(child_mode::abort_on_key);
    ASSERT_TRUE(wait_for_screen("\x1b[?25h"));  // the first paint
    seen_ = screen_.size();
    type("x");
    int status = wait_child();
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGABRT);
    EXPECT_TRUE(wait_for_screen("\x1b[?25h"));
    expect_tty_as_found();
}

TEST_F(TerminalTest, AChildProgramGetsTheTtyAsFoundOnTheSameScreenAndItIsTakenBackAfter) {
    char dir[] = "/tmp/corvale_terminal_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(dir), 0);
    FILE* script = std::fopen("CHILD.EXE", "w");
    ASSERT_NE(script, nullptr);
    std::fputs("#!/bin/sh\nstty -a > tty.txt\nprintf 'child-output'\nexit 3\n", script);
    std::fclose(script);
    ASSERT_EQ(chmod("CHILD.EXE", 0755), 0);

    platform::program_directory_set(dir);  // the child program sits beside "the program"
    start(child_mode::program_on_key);
    platform::program_directory_set("");
    ASSERT_EQ(chdir(here), 0);
    type("c");
    EXPECT_EQ(next_key(), 3) << "the termination word";
    ASSERT_TRUE(wait_for_screen("child-output"));
    EXPECT_TRUE(wait_for_screen("\x1b[H\x1b[2J")) << "every cell sent again afterwards";
    termios raw{};
    ASSERT_EQ(tcgetattr(slave_, &raw), 0);
    EXPECT_EQ(raw.c_lflag & (ECHO | ICANON | ISIG), 0u) << "raw again";

    std::FILE* seen = std::fopen((std::string(dir) + "/tty.txt").c_str(), "r");
    ASSERT_NE(seen, nullptr);
    char text[4096] = {};
    std::size_t n = std::fread(text, 1, sizeof text - 1, seen);
    std::fclose(seen);
    std::string modes(text, n);
    ASSERT_NE(modes.find("icanon"), std::string::npos) << modes;
    for (const char* off : {"-icanon", "-echo ", "-isig", "-icrnl"})
        EXPECT_EQ(modes.find(off), std::string::npos) << off << " in\n" << modes;

    type("q");
    next_key();
    wait_child();
    EXPECT_EQ(screen_.find("\x1b[?1049"), std::string::npos) << "no screen switch around the child";
    std::string command = std::string("rm -rf '") + dir + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(TerminalStart, RefusesWhenStdinIsNotATerminal) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int null = open("/dev/null", O_RDONLY);
        dup2(null, 0);
        _exit(platform::terminal_start() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
