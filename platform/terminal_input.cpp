// Reading keys from the terminal: one byte at a time, so that bytes past the key being decoded
// stay in the kernel for whichever program reads next, with a wait for the rest of a sequence;
// bracketed pastes byte for byte; resizes and continuing after a stop repaint on the way.
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/key_codes.h"
#include "platform/key_decoder.h"
#include "platform/terminal.h"
#include "platform/terminal_state.h"

namespace platform {
namespace {

constexpr int default_escape_wait_ms = 100;
constexpr int longest_escape_wait_ms = 60000;
// A paste whose bytes stop coming for this long without its end mark is taken as ended, so that
// a terminal that never sends the mark cannot swallow every key typed after it.
constexpr int paste_gap_ms = 3000;

int escape_wait = default_escape_wait_ms;

// The bytes of the key being decoded: never more than the longest key.
unsigned char pending[key_longest_sequence];
int pending_count = 0;
bool skipping_runaway = false;  // dropping the rest of a runaway sequence
bool in_paste = false;          // between the marks of a bracketed paste
bool paste_dropped = false;     // the paste began while the screen could not be seen: all dropped

void pending_drop(int used) {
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
    if (continued && !terminal_suspended) {
        terminal_raw_mode();
        terminal_modes_on();
    }
    if (resized || continued) terminal_repaint();
}

// The terminal has gone away (hung up): nothing more can be read or shown.
[[noreturn]] void terminal_lost() {
    terminal_end();
    std::exit(1);
}

long long now_ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// One byte from the terminal; false when wait_ms (-1: no limit) passed without one. Only the end
// of input (a hang-up) ends the program.
bool read_byte(int wait_ms, unsigned char& byte) {
    long long until = wait_ms < 0 ? -1 : now_ms() + wait_ms;
    for (;;) {
        int left = -1;
        if (until >= 0) {
            long long rest = until - now_ms();
            left = rest > 0 ? static_cast<int>(rest) : 0;
        }
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {terminal().wake[0], POLLIN, 0}};
        int ready = poll(fds, 2, left);
        if (ready < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == ENOMEM) continue;
            terminal_lost();
        }
        if (ready == 0) return false;
        if (fds[1].revents & POLLIN) handle_wake();
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            ssize_t n = read(STDIN_FILENO, &byte, 1);
            if (n == 1) return true;
            if (n == 0 || (errno != EINTR && errno != EAGAIN)) terminal_lost();
        }
    }
}

bool too_small() { return terminal().rows < screen_rows || terminal().cols < screen_cols; }

// The next byte of a runaway sequence being dropped: true when it is a key's first byte.
bool runaway_ends_before(unsigned char byte) {
    key_runaway_byte next = key_runaway_next(byte);
    if (next != key_runaway_byte::inside) skipping_runaway = false;
    return next == key_runaway_byte::outside;
}

}  // namespace

int escape_wait_from(const char* text) {
    if (text == nullptr || *text == '\0') return default_escape_wait_ms;
    long ms = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') return default_escape_wait_ms;
        if (ms < longest_escape_wait_ms) ms = ms * 10 + (*c - '0');
    }
    return ms < longest_escape_wait_ms ? static_cast<int>(ms) : longest_escape_wait_ms;
}

void terminal_input_start() {
    escape_wait = escape_wait_from(std::getenv("ESCDELAY"));
    pending_count = 0;
    skipping_runaway = false;
    in_paste = paste_dropped = false;
}

void terminal_input_take(const unsigned char* bytes, int count) {
    for (int i = 0; i < count && pending_count < key_longest_sequence; ++i) pending[pending_count++] = bytes[i];
}

int terminal_input_leftover(unsigned char* bytes, int room) {
    int n = pending_count < room ? pending_count : room;
    std::memcpy(bytes, pending, static_cast<std::size_t>(n));
    pending_count = 0;
    return n;
}

namespace {

key_decoded decode_pending(bool more_may_come) {
    return in_paste ? key_decode_paste(pending, pending_count, more_may_come)
                    : key_decode(pending, pending_count, more_may_come);
}

// The next key; an Alt key whole when alt_keys, else its Esc alone, the character left pending.
key read_key(bool alt_keys) {
    for (;;) {
        key_decoded d{};
        if (pending_count > 0) d = decode_pending(true);
        if (d.used == 0 && pending_count < key_longest_sequence) {
            unsigned char byte = 0;
            bool waiting = pending_count > 0 || skipping_runaway;
            if (read_byte(in_paste ? paste_gap_ms : waiting ? escape_wait : -1, byte)) {
                if (skipping_runaway && !runaway_ends_before(byte)) continue;
                pending[pending_count++] = byte;
                continue;
            }
            skipping_runaway = false;  // the sequence stopped coming: it stands as it is
            if (pending_count == 0) {
                if (!in_paste) continue;
                d = key_decoded{key_paste_end, 0, false};  // the paste stopped coming without its end
            } else {
                d = decode_pending(false);
            }
        }
        if (d.used == 0 && d.key == key_none)
            d = key_decoded{key_none, pending_count, true};  // cannot happen: the bound
        bool split = is_alt_key(d.key) && !alt_keys;
        pending_drop(split ? 1 : d.used);
        skipping_runaway = d.runaway;
        if (split) d.key = key_esc;
        if (d.key == key_paste_begin) {
            in_paste = true;
            paste_dropped = too_small();
        }
        bool dropped = paste_dropped;
        if (d.key == key_paste_end) in_paste = paste_dropped = false;
        // Keys typed while the screen cannot be seen would act blindly: they are dropped.
        if (d.key != key_none && !too_small() && !dropped) return d.key;
    }
}

}  // namespace

key terminal_read_key() { return read_key(false); }
key terminal_read_key_alt() { return read_key(true); }

}  // namespace platform
