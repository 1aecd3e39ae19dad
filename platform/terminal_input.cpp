// Reading keys from the terminal: bytes with a short wait for the rest of a sequence, decoded
// into key codes; resizes and continuing after a stop repaint on the way.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/key_decoder.h"
#include "platform/terminal.h"
#include "platform/terminal_state.h"

namespace platform {
namespace {

constexpr int sequence_wait_ms = 25;  // a lone Esc is Esc after this long without more bytes

unsigned char pending[256];
int pending_count = 0;

void drop_pending(int used) {
    std::memmove(pending, pending + used, static_cast<std::size_t>(pending_count - used));
    pending_count -= used;
}

// The events the signal handlers left in the self-pipe.
void handle_wake() {
    char events[64];
    bool resized = false, continued = false;
    ssize_t n = 0;
    while ((n = read(terminal().wake[0], events, sizeof events)) > 0) {
        for (ssize_t i = 0; i < n; ++i) {
            resized = resized || events[i] == 'w';
            continued = continued || events[i] == 'c';
        }
    }
    if (continued && !terminal_suspended) terminal_raw_mode();
    if (resized || continued) terminal_repaint();
}

// The terminal has gone away (hung up): nothing more can be read or shown.
[[noreturn]] void terminal_lost() {
    terminal_end();
    std::exit(1);
}

// Waits for bytes; gives false when the wait ran out (only when a sequence has been started).
bool read_more() {
    for (;;) {
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {terminal().wake[0], POLLIN, 0}};
        int ready = poll(fds, 2, pending_count > 0 ? sequence_wait_ms : -1);
        if (ready < 0) {
            if (errno == EINTR) continue;
            terminal_lost();
        }
        if (ready == 0) return false;
        if (fds[1].revents & POLLIN) handle_wake();
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            ssize_t n = read(STDIN_FILENO, pending + pending_count, sizeof pending - static_cast<std::size_t>(pending_count));
            if (n > 0) {
                pending_count += static_cast<int>(n);
                return true;
            }
            if (n == 0 || (errno != EINTR && errno != EAGAIN)) terminal_lost();
        }
    }
}

bool too_small() { return terminal().rows < screen_rows || terminal().cols < screen_cols; }

}  // namespace

int terminal_read_key() {
    for (;;) {
        bool more_may_come = true;
        if (pending_count == 0 || key_decode(pending, pending_count, true).used == 0)
            more_may_come = read_more();
        if (pending_count == 0) continue;
        key_decoded d = key_decode(pending, pending_count, more_may_come);
        if (d.used == 0) continue;
        drop_pending(d.used);
        // Keys typed while the screen cannot be seen would act blindly: they are dropped.
        if (d.key != key_none && !too_small()) return d.key;
    }
}

}  // namespace platform
