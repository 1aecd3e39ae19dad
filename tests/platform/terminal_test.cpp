// The terminal backend on a real pseudo-terminal: a forked child takes it over, reports the keys
// it reads, and the test checks what reached the screen and the tty modes it leaves behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/console.h"
#include "platform/key_codes.h"
#include "platform/process.h"
#include "platform/program_directory.h"
#include "platform/terminal.h"
#include "platform/terminal_state.h"
#include "platform/video.h"
#include "tests/support/scratch_dir.h"

namespace {

using clock_type = std::chrono::steady_clock;

std::string file_text(const std::string& path) {
    std::string text;
    if (std::FILE* f = std::fopen(path.c_str(), "r")) {
        char buf[256];
        std::size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        std::fclose(f);
    }
    return text;
}

// keys: as the launcher reads them; field_keys: as a field reads them (pastes and Alt keys whole).
enum class child_mode { keys, field_keys, hide_then_keys, abort_on_key, program_on_key };

int field_key() {
    int c = platform::console_input_byte(true);
    return c != 0 ? c : platform::console_input_byte(true) + 256;
}

// How the child is started: its TERM, ESCDELAY, and whether a program that holds the terminal
// started it (the environment variable such a program sets for its children).
struct child_setup {
    const char* term = "xterm";
    const char* escdelay = "60000";  // a minute: no split sequence can time out, however loaded the machine
    bool shared = false;
};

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
    [[noreturn]] static void child_run(const std::string& slave_name, int report, child_mode mode,
                                       const child_setup& setup) {
        setsid();
        int tty = open(slave_name.c_str(), O_RDWR);  // the session's controlling terminal
        if (tty < 0) _exit(90);
        dup2(tty, 0);
        dup2(tty, 1);
        dup2(tty, 2);
        if (tty > 2) close(tty);
        setenv("TERM", setup.term, 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        setenv("ESCDELAY", setup.escdelay, 1);
        if (setup.shared) setenv("CORVALE_TERMINAL", (std::to_string(getppid()) + ":-1").c_str(), 1);
        else unsetenv("CORVALE_TERMINAL");
        if (!platform::terminal_start()) _exit(91);
        if (mode == child_mode::hide_then_keys) {
            platform::registers r{0x0100, 0, 0x2000, 0};
            platform::video_service(r);
        }
        for (;;) {
            int key = mode == child_mode::field_keys ? field_key() : static_cast<int>(platform::key_wait());
            if (mode == child_mode::abort_on_key) std::abort();
            if (mode == child_mode::program_on_key && key == 'c') key = platform::program_start("CHILD.EXE", "x");
            platform::video_memory()[(3 * 80 + 5) * 2] = static_cast<std::uint8_t>(key);  // shown at row 3
            char line[16];
            int n = std::snprintf(line, sizeof line, "%d\n", key);
            if (write(report, line, static_cast<std::size_t>(n)) != n) _exit(92);
            if (key == 'q' && mode != child_mode::field_keys) break;
            if (key == platform::key_alt('q')) break;
        }
        platform::terminal_end();
        _exit(0);
    }

    void start(child_mode mode, const child_setup& setup = child_setup{}) {
        pid_ = fork();
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) child_run(slave_name_, report_write_, mode, setup);
        wait_for_screen("\x1b[H");  // the first paint has begun
    }

    // Waits until the child has read every byte typed so far (none left in the terminal's input).
    // A poll of the terminal first moves what was typed into its input queue; FIONREAD alone can
    // report an empty queue while the bytes are still on their way.
    bool typed_bytes_read() {
        auto until = clock_type::now() + std::chrono::seconds(3);
        for (;;) {
            pollfd p{slave_, POLLIN, 0};
            if (poll(&p, 1, 0) == 0) return true;
            if (clock_type::now() > until) return false;
            drain_screen(1);
        }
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
        {"\x03", 3},     {"\r", 13},       {"\n", 10},        {"\x7f", 8},       {"\x08", 8},    {"\x1b[A", 328},
        {"\x1bOP", 315}, {"\x1b[[E", 319}, {"\x1b[21~", 324}, {"\xc3\xa9", 130}, {"\x1b[E", -2}, {"a", 'a'},
    };
    for (const typed& k : keys) {
        type(k.bytes);
        if (k.key != -2) {  // -2: gives no key
            EXPECT_EQ(next_key(), k.key) << k.bytes + 1;
        }
    }

    // A sequence that arrives in two pieces, the first read before the second is typed, is one key.
    type("\x1b[");
    ASSERT_TRUE(typed_bytes_read());
    type("B");
    EXPECT_EQ(next_key(), 336);
    // Hundreds of digits after ESC O or ESC [ in one write give no key; the key after them does.
    type("\x1bO" + std::string(300, '7') + "Px");
    EXPECT_EQ(next_key(), 'x');
    type("\x1b[" + std::string(300, '7') +
         "Ay\x9b"
         "B");
    EXPECT_EQ(next_key(), 'y');
    EXPECT_EQ(next_key(), 336) << "an 8-bit CSI";

    type("q");
    EXPECT_EQ(next_key(), 'q');
    int status = wait_child();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    expect_tty_as_found();
    EXPECT_EQ(screen_.find("\x1b[?1049h"), 0u) << "the alternate screen first";
    std::size_t shown = screen_.rfind("\x1b[?25h"), left = screen_.rfind("\x1b[?1049l");
    ASSERT_NE(shown, std::string::npos) << "the cursor is shown at the end";
    ASSERT_NE(left, std::string::npos) << "and the shell's screen given back";
    EXPECT_LT(shown, left);
    EXPECT_EQ(screen_.find("\x1b[?1049h", 1), std::string::npos) << "entered once";
}

TEST_F(TerminalTest, WithNoEscapeWaitALoneEscIsEscAtOnce) {
    child_setup setup;
    setup.escdelay = "0";
    start(child_mode::keys, setup);
    type("\x1b");
    EXPECT_EQ(next_key(), 27);
    type("\x1b[A");  // one write: the whole sequence is there when the Esc is read
    EXPECT_EQ(next_key(), 328);
    type("q");
    EXPECT_EQ(next_key(), 'q');
    wait_child();
}

// A field's reader: pasted bytes come as text between the marks, split writes and all; Alt and a
// letter is one key; a lone Esc is Esc once the wait has passed.
TEST_F(TerminalTest, PastesAndAltKeysAsAFieldReadsThem) {
    child_setup setup;
    setup.escdelay = "100";
    start(child_mode::field_keys, setup);
    EXPECT_EQ(screen_.find("\x1b[?1049h"), 0u);
    EXPECT_LT(screen_.find("\x1b[?2004h"), screen_.find("\x1b[H")) << "bracketed paste on before the first paint";

    type("\x1b[200~5\t12.1\r\n\x1b[A\x1bx\xc2\xb5\x1b[201~\x1bx");
    for (int key : std::initializer_list<int>{platform::key_paste_begin, int('5'), 9, int('1'), int('2'), int('.'),
                                              int('1'), 13, 10, 27, int('['), int('A'), 27, int('x'), 230,
                                              platform::key_paste_end, platform::key_alt('x')})
        EXPECT_EQ(next_key(), key);
    // The end mark split between two writes, the first read before the second is typed.
    type("\x1b[200~ab\x1b[20");
    ASSERT_TRUE(typed_bytes_read());
    type("1~");
    for (int key : std::initializer_list<int>{platform::key_paste_begin, 'a', 'b', platform::key_paste_end})
        EXPECT_EQ(next_key(), key);
    type("\x1b");
    EXPECT_EQ(next_key(), 27) << "Esc alone, after the wait";
    type("x");
    EXPECT_EQ(next_key(), 'x');

    type("\x1bq");
    EXPECT_EQ(next_key(), platform::key_alt('q'));
    ASSERT_EQ(wait_child(), 0);
    std::size_t off = screen_.rfind("\x1b[?2004l"), left = screen_.rfind("\x1b[?1049l");
    ASSERT_NE(off, std::string::npos) << "bracketed paste off at the end";
    EXPECT_LT(off, left) << "before the shell's screen comes back";
    EXPECT_LT(screen_.rfind("\x1b[?2004h"), off);
}

// As the launcher reads keys: Alt and a letter is Esc and then the letter (so that keys typed ahead
// reach the menus), and a paste is dropped with the bell.
TEST_F(TerminalTest, TheLauncherReadsAltAsEscThenTheLetterAndDropsPastes) {
    start(child_mode::keys);
    type("\x1bx");
    EXPECT_EQ(next_key(), 27);
    EXPECT_EQ(next_key(), 'x');
    seen_ = screen_.size();
    type("\x1b[200~q\r\x1b\x1b[201~z");
    EXPECT_EQ(next_key(), 'z');
    EXPECT_TRUE(wait_for_screen("\a")) << "the bell";
    type("q");
    EXPECT_EQ(next_key(), 'q');
    wait_child();
}

TEST(EscapeWait, EscdelayInMillisecondsOrTheDefault) {
    struct wait_case {
        const char* text;
        int ms;
    } cases[] = {{nullptr, 100}, {"", 100},      {"250", 250},
                 {"0", 0},       {"1000", 1000}, {"25ms", 100},
                 {"-5", 100},    {" 50", 100},   {"99999999999999999999", 60000}};
    for (const wait_case& c : cases) EXPECT_EQ(platform::escape_wait_from(c.text), c.ms) << (c.text ? c.text : "unset");
}

TEST_F(TerminalTest, AProgramStartedByAnotherSharesItsScreen) {
    child_setup setup;
    setup.shared = true;
    start(child_mode::keys, setup);
    type("q");
    EXPECT_EQ(next_key(), 'q');
    wait_child();
    EXPECT_EQ(screen_.find("\x1b[?1049"), std::string::npos) << "neither entered nor left:\n" << screen_;
    EXPECT_EQ(screen_.find("\x1b[?2004"), std::string::npos) << "bracketed paste neither on nor off:\n" << screen_;
    EXPECT_NE(screen_.rfind("\x1b[?25h"), std::string::npos);
}

TEST_F(TerminalTest, ATerminalThatCannotPlaceTheCursorIsRefusedBeforeAnythingIsSent) {
    for (const char* term : {"dumb", "no-such-terminal", ""}) {
        screen_.clear();
        seen_ = 0;
        child_setup setup;
        setup.term = term;
        pid_ = fork();
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) child_run(slave_name_, report_write_, child_mode::keys, setup);
        int status = wait_child();
        ASSERT_TRUE(WIFEXITED(status)) << term;
        EXPECT_EQ(WEXITSTATUS(status), 1) << term;
        EXPECT_EQ(screen_, std::string("corvale: this terminal (TERM=") + term +
                               ") cannot place the cursor; use a full-screen terminal such as xterm\r\n")
            << term;
        expect_tty_as_found();
    }
}

TEST_F(TerminalTest, AnUnknownMemberOfAKnownFamilyUsesTheFamilysEntry) {
    child_setup setup;
    setup.term = "xterm-no-such-variant";
    start(child_mode::keys, setup);
    EXPECT_TRUE(wait_for_screen("\x1b[?25h"));
    type("q");
    EXPECT_EQ(next_key(), 'q');
    int status = wait_child();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(screen_.find("\x1b[?1049h"), 0u) << "xterm's alternate screen";
}

TEST_F(TerminalTest, ChangedCellsOnlyAfterTheFirstPaint) {
    start(child_mode::keys);
    type("x");
    ASSERT_EQ(next_key(), 'x');
    drain_screen(50);
    std::size_t before = seen_ = screen_.size();
    type("y");  // the child writes it into one cell, and the next wait for a key sends that cell
    ASSERT_EQ(next_key(), 'y');
    ASSERT_TRUE(wait_for_screen("\x1b[1d\r"));
    EXPECT_EQ(screen_.substr(before), "\x1b[4;6Hy\x1b[1d\r") << "the cell, and the cursor back to the top left";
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
    type("k");  // shown at row 3
    ASSERT_EQ(next_key(), 'k');
    ASSERT_TRUE(wait_for_screen("k"));
    resize(20, 60);
    kill(pid_, SIGWINCH);  // as the terminal would on a resize of its window
    ASSERT_TRUE(wait_for_screen("Please make the terminal at least 80 x 25 (it is 60 x 20)."));
    type("x");  // cannot be seen: dropped (read, and so dropped, before the terminal grows)
    ASSERT_TRUE(typed_bytes_read());
    resize(30, 100);
    kill(pid_, SIGWINCH);
    ASSERT_TRUE(wait_for_screen("\x1b[H\x1b[2J")) << "cleared";
    ASSERT_TRUE(wait_for_screen("\x1b[4;6Hk")) << "and sent whole";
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
        EXPECT_TRUE(wait_for_screen("\x1b[?2004l")) << "bracketed paste off: " << sig;
        EXPECT_TRUE(wait_for_screen("\x1b[?1049l")) << "the shell's screen back: " << sig;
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
    EXPECT_TRUE(wait_for_screen("\x1b[?2004l"));
    EXPECT_TRUE(wait_for_screen("\x1b[?1049l"));
    expect_tty_as_found();
}

TEST_F(TerminalTest, AChildProgramGetsTheTtyAsFoundOnTheSameScreenAndItIsTakenBackAfter) {
    const std::string dir = file_test::temporary_directory("corvale_terminal_").string();
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    FILE* script = std::fopen("CHILD.EXE", "w");
    ASSERT_NE(script, nullptr);
    std::fputs(
        "#!/bin/sh\nstty -a > tty.txt\nprintf '%s' \"$CORVALE_TERMINAL\" > shared.txt\nprintf 'child-output'\nexit 3\n",
        script);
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

    std::FILE* seen = std::fopen((dir + "/tty.txt").c_str(), "r");
    ASSERT_NE(seen, nullptr);
    char text[4096] = {};
    std::size_t n = std::fread(text, 1, sizeof text - 1, seen);
    std::fclose(seen);
    std::string modes(text, n);
    ASSERT_NE(modes.find("icanon"), std::string::npos) << modes;
    for (const char* off : {"-icanon", "-echo ", "-isig", "-icrnl"})
        EXPECT_EQ(modes.find(off), std::string::npos) << off << " in\n" << modes;

    std::string shared = file_text(dir + "/shared.txt");
    EXPECT_EQ(shared.substr(0, shared.find(':')), std::to_string(pid_)) << "the child is told who holds the screen";

    type("q");
    next_key();
    wait_child();
    EXPECT_EQ(screen_.find("\x1b[?1049", 1), screen_.rfind("\x1b[?1049l")) << "no screen switch around the child";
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
