// The memory backend and the screen dumps the tests read.
#include "platform/memory_console.h"

#include <cstdio>
#include <cstdlib>
#include <deque>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "platform/video.h"

namespace platform {
namespace {

// Keys wait here in reading order, the front one next.
std::deque<int> script;
int presents = 0;
int bells = 0;
// Counts over the whole run: adding keys later does not set it back, only memory_console_start
// does.
int reads_past_end = 0;

void memory_present() { ++presents; }

key memory_read(bool alt_keys) {
    if (!script.empty()) {
        key k = key_of(script.front());
        if (is_alt_key(k) && !alt_keys) {  // Esc now, the character next
            // The entry is rewritten in place, not removed, so the character comes before any
            // later key: 1144 (1024 + 120) gives Esc now and 120 on the next read.
            script.front() = k - key_alt_base;
            return key_esc;
        }
        script.pop_front();
        return k;
    }
    // The first 1000 reads past the end give Esc; the next one prints the screen and aborts, so a
    // stuck test fails instead of hanging.
    if (++reads_past_end > 1000) {
        std::fputs("memory console: the key script ran out and Esc does not end the screen\n", stderr);
        std::fputs(screen_dump().c_str(), stderr);
        std::abort();
    }
    return key_esc;
}

key memory_read_key() { return memory_read(false); }
key memory_read_key_alt() { return memory_read(true); }

void memory_nothing() {}

const console_backend memory_backend{memory_present, memory_read_key, memory_nothing, memory_nothing,
                                     memory_read_key_alt};

char attr_mark(std::uint8_t attr) {
    switch (attr) {
    case 0x07: return '.';
    case 0x70: return '#';
    case 0x0F: return 'W';
    case 0x00: return ' ';
    default: return '?';
    }
}

}  // namespace

void memory_console_start() {
    console_use(&memory_backend);
    video_reset();
    script.clear();
    presents = 0;
    bells = 0;
    reads_past_end = 0;
}

void memory_keys(std::initializer_list<int> keys) {
    for (int k : keys) script.push_back(k);
}

void memory_type(const char* text) {
    // The cast keeps codes from 128 up positive where char is signed: byte 0xE2 goes in as 226,
    // not -30.
    for (const char* p = text; *p != '\0'; ++p) script.push_back(static_cast<unsigned char>(*p));
}

// An Alt key of which only the Esc has been read still counts as one.
int memory_keys_left() { return static_cast<int>(script.size()); }
int memory_presents() { return presents; }
void memory_bell() { ++bells; }
int memory_bells() { return bells; }

std::string screen_bytes(int row, int col, int count) {
    std::string out;
    // Stops at the right edge, so the result may be shorter than count; row and col are not
    // checked here.
    for (int c = col; c < col + count && c < screen_cols; ++c) out += static_cast<char>(char_at(row, c));
    return out;
}

std::string screen_row_utf8(int row) { return cp437_to_utf8(screen_bytes(row, 0, screen_cols)); }

std::string screen_dump() {
    std::string out;
    char number[8];
    for (int r = 0; r < screen_rows; ++r) {
        std::snprintf(number, sizeof number, "%2d ", r);
        out += number;
        out += screen_row_utf8(r);
        out += " |";
        // One mark per cell, so a mark's place after the bar is its column.
        for (int c = 0; c < screen_cols; ++c) out += attr_mark(attr_at(r, c));
        out += "\n";
    }
    return out;
}

}  // namespace platform
