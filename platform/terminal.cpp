// The terminal backend's lifecycle: taking the terminal over, handing it to a child program and
// back, and giving it back as found.
#include "platform/terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/console.h"
#include "platform/terminal_caps.h"
#include "platform/terminal_state.h"

namespace platform {

volatile std::sig_atomic_t terminal_started = 0;
volatile std::sig_atomic_t terminal_suspended = 0;

namespace {

terminal_state state;
bool exit_hook_set = false;

void terminal_suspend() {
    if (!terminal_started || terminal_suspended) return;
    std::string out = state.caps.reset + state.caps.show_cursor;
    terminal_write(out.data(), static_cast<int>(out.size()));
    terminal_found_mode();
    handoff_offer();
    terminal_suspended = 1;
}

void terminal_resume() {
    if (!terminal_started || !terminal_suspended) return;
    handoff_collect();
    terminal_suspended = 0;
    terminal_raw_mode();
    terminal_repaint();
}

const console_backend terminal_backend{terminal_present, terminal_read_key, terminal_suspend, terminal_resume,
                                       terminal_read_key_alt};

// UTF-8 unless the user has chosen a locale with another character set: with no locale chosen
// (C or POSIX) the terminal is taken to be a UTF-8 one, as terminals are nowadays.
bool utf8_terminal() {
    const char* name = std::setlocale(LC_CTYPE, "");
    if (name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0) return true;
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// The modes this program set that the shell must not keep: bracketed paste, the alternate screen.
std::string modes_off() {
    std::string out = state.paste_mode ? paste_mode_off : "";
    if (state.alternate) out += state.caps.leave_alternate;
    return out;
}

// What a signal handler sends on the way out: reset, cursor shown, bracketed paste off and the
// shell's screen back (or, on the screen the programs share, the cursor below the 25 rows). It
// starts with CAN, which ends any control sequence the signal broke off half way.
void build_restore() {
    std::string out = "\x18" + state.caps.reset + state.caps.show_cursor + modes_off();
    out += state.alternate ? "" : state.caps.move(screen_rows - 1, 0) + "\r\n";
    std::size_t length = out.size() < sizeof state.restore ? out.size() : sizeof state.restore;
    std::memcpy(state.restore, out.data(), length);
    state.restore_length = static_cast<int>(length);
}

// A terminal that cannot place the cursor cannot show a full screen: said before anything is sent.
[[noreturn]] void terminal_unusable() {
    const char* term = std::getenv("TERM");
    std::fprintf(stderr,
                 "corvale: this terminal (TERM=%s) cannot place the cursor; use a full-screen terminal such as xterm\n",
                 term != nullptr ? term : "");
    std::exit(1);
}

}  // namespace

terminal_state& terminal() { return state; }

void terminal_modes_on() {
    std::string out = state.alternate ? state.caps.enter_alternate : "";
    if (state.paste_mode) out += paste_mode_on;
    terminal_write(out.data(), static_cast<int>(out.size()));
}

void terminal_write(const char* bytes, int length) {
    while (length > 0) {
        ssize_t n = write(STDOUT_FILENO, bytes, static_cast<std::size_t>(length));
        if (n > 0) {
            bytes += n;
            length -= static_cast<int>(n);
        } else if (n < 0 && errno == EAGAIN) {
            pollfd out{STDOUT_FILENO, POLLOUT, 0};
            poll(&out, 1, 100);
        } else if (n < 0 && errno != EINTR) {
            return;  // the terminal is gone
        }
    }
}

// Keys byte for byte: no echo, no line editing, no signals from Ctrl-C, no CR to LF translation;
// output as sent (a line feed only moves down: the painter uses it so).
void terminal_raw_mode() {
    termios raw = state.found;
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSADRAIN, &raw);
}

void terminal_found_mode() { tcsetattr(STDIN_FILENO, TCSADRAIN, &state.found); }

void terminal_measure() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        state.rows = size.ws_row;
        state.cols = size.ws_col;
    } else {
        state.rows = screen_rows;
        state.cols = screen_cols;
    }
}

void terminal_present() {
    if (!terminal_started || terminal_suspended) return;
    std::string out;
    if (state.rows < screen_rows || state.cols < screen_cols) {
        if (state.notice_shown) return;
        paint_notice(state.paint, state.caps, state.rows, state.cols, out);
        state.notice_shown = true;
    } else {
        state.notice_shown = false;
        paint_screen(state.paint, state.caps, video_memory(), cursor_row(), cursor_col(), cursor_visible(), out);
    }
    terminal_write(out.data(), static_cast<int>(out.size()));
}

void terminal_repaint() {
    terminal_measure();
    paint_forget(state.paint);
    state.notice_shown = false;
    terminal_present();
}

bool terminal_start() {
    if (terminal_started) return true;
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
    if (!terminal_caps_load(state.caps, utf8_terminal())) terminal_unusable();
    if (tcgetattr(STDIN_FILENO, &state.found) != 0) return false;
    if (pipe2(state.wake, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    bool shared = handoff_accept();
    state.alternate = !shared && !state.caps.enter_alternate.empty();
    state.paste_mode = !shared;
    terminal_modes_on();
    terminal_input_start();
    build_restore();
    terminal_measure();
    paint_forget(state.paint);
    state.notice_shown = false;
    terminal_suspended = 0;
    terminal_started = 1;
    terminal_signals_install();
    if (!exit_hook_set) exit_hook_set = std::atexit(terminal_end) == 0;
    terminal_raw_mode();
    console_use(&terminal_backend);
    return true;
}

void terminal_end() {
    if (!terminal_started) return;
    if (!terminal_suspended) terminal_present();
    handoff_return();
    std::string out = state.caps.reset + state.caps.show_cursor + modes_off();
    terminal_write(out.data(), static_cast<int>(out.size()));
    terminal_started = 0;
    terminal_suspended = 0;
    terminal_found_mode();
    close(state.wake[0]);
    close(state.wake[1]);
    state.wake[0] = state.wake[1] = -1;
    console_use(nullptr);
}

}  // namespace platform
