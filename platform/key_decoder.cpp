// The key decoder: tables of the escape sequences terminals send, and UTF-8 characters.
#include "platform/key_decoder.h"

#include "platform/cp437.h"
#include "platform/key_codes.h"

namespace platform {
namespace {

constexpr unsigned char esc = 0x1B;
constexpr unsigned char c1_csi = 0x9B;  // the 8-bit forms of ESC [ and ESC O
constexpr unsigned char c1_ss3 = 0x8F;

constexpr int scan(int code) { return 256 + code; }
constexpr int key_shift_tab = scan(15);
constexpr int key_ctrl_at = scan(3);
constexpr int key_f11 = scan(133);
constexpr int key_f12 = scan(134);

// A final byte and the key it ends: "ESC [ final", "ESC O final", with or without parameters.
struct final_key {
    unsigned char final;
    int key;
};

// With parameters (xterm's modified keys: "ESC [ 1 ; 5 P" is Ctrl-F1).
const final_key csi_finals[] = {
    {'A', key_up}, {'B', key_down}, {'C', key_right}, {'D', key_left}, {'H', key_home},      {'F', key_end},
    {'P', key_f1}, {'Q', key_f2},   {'R', key_f3},    {'S', key_f4},   {'Z', key_shift_tab},
};

// Without parameters: the cursor keys, and the SCO function keys (F1 to F12 as M to X, PuTTY's
// SCO setting). "ESC [ M" also starts an X10 mouse report, but mouse reporting is never asked for.
const final_key csi_plain_finals[] = {
    {'A', key_up},   {'B', key_down}, {'C', key_right}, {'D', key_left},      {'H', key_home}, {'F', key_end},
    {'G', key_pgdn}, {'I', key_pgup}, {'L', key_ins},   {'Z', key_shift_tab}, {'M', key_f1},   {'N', key_f2},
    {'O', key_f3},   {'P', key_f4},   {'Q', key_f5},    {'R', key_f6},        {'S', key_f7},   {'T', key_f8},
    {'U', key_f9},   {'V', key_f10},  {'W', key_f11},   {'X', key_f12},
};

// F5 to F12 as T to [ are PuTTY's VT100+ setting (its F9 takes the X of the keypad's =);
// w and q are rxvt's keypad Home and End, a to d its Ctrl-arrows.
const final_key ss3_finals[] = {
    {'A', key_up}, {'B', key_down}, {'C', key_right}, {'D', key_left}, {'H', key_home},  {'F', key_end}, {'P', key_f1},
    {'Q', key_f2}, {'R', key_f3},   {'S', key_f4},    {'T', key_f5},   {'U', key_f6},    {'V', key_f7},  {'W', key_f8},
    {'X', key_f9}, {'Y', key_f10},  {'Z', key_f11},   {'[', key_f12},  {'M', key_enter}, {'j', '*'},     {'k', '+'},
    {'l', ','},    {'m', '-'},      {'n', '.'},       {'o', '/'},      {'p', '0'},       {'q', key_end}, {'r', '2'},
    {'s', '3'},    {'t', '4'},      {'u', '5'},       {'v', '6'},      {'w', key_home},  {'x', '8'},     {'y', '9'},
    {'a', key_up}, {'b', key_down}, {'c', key_right}, {'d', key_left},
};

// The Linux console's F1 to F5: "ESC [ [ A" to "ESC [ [ E".
const final_key linux_finals[] = {
    {'A', key_f1}, {'B', key_f2}, {'C', key_f3}, {'D', key_f4}, {'E', key_f5},
};

// "ESC [ number ~" (also rxvt's ^, $ and @ endings for Ctrl, Shift and both).
struct number_key {
    int number;
    int key;
};

const number_key tilde_numbers[] = {
    {1, key_home}, {2, key_ins},  {3, key_del},           {4, key_end}, {5, key_pgup}, {6, key_pgdn},
    {7, key_home}, {8, key_end},  {11, key_f1},           {12, key_f2}, {13, key_f3},  {14, key_f4},
    {15, key_f5},  {17, key_f6},  {18, key_f7},           {19, key_f8}, {20, key_f9},  {21, key_f10},
    {23, key_f11}, {24, key_f12}, {200, key_paste_begin},  // the start of a bracketed paste; its end is read by key_decode_paste
};

// What a bracketed paste ends with.
constexpr unsigned char paste_end_mark[] = {esc, '[', '2', '0', '1', '~'};
constexpr int paste_end_length = static_cast<int>(sizeof paste_end_mark);

// A byte of a paste that stands for no character (NUL, a character code page 437 lacks, broken
// UTF-8): DEL, which no field takes, so that the paste is refused where it would be changed.
constexpr int key_unpastable = 127;

template <typename Row, int N>
int find_key(const Row (&table)[N], unsigned char final) {
    for (const Row& row : table)
        if (row.final == final) return row.key;
    return key_none;
}

int find_number(int number) {
    for (const number_key& row : tilde_numbers)
        if (row.number == number) return row.key;
    return key_none;
}

bool is_final(unsigned char b) { return b >= 0x40 && b <= 0x7E; }
bool is_parameter(unsigned char b) { return b >= 0x20 && b <= 0x3F; }

key_decoded give(int code, int used) { return key_decoded{key_of(code), used, false}; }
key_decoded need_more() { return key_decoded{key_none, 0, false}; }
key_decoded runaway(int used) { return key_decoded{key_none, used, true}; }

// bytes[0, start) are the introducer (ESC [ or CSI); the parameters run up to the final byte.
key_decoded decode_csi(const unsigned char* bytes, int count, int start) {
    if (count <= start) return need_more();
    if (bytes[start] == '[') {  // the Linux console's function keys
        if (count <= start + 1) return need_more();
        return give(find_key(linux_finals, bytes[start + 1]), start + 2);
    }
    int number = 0;
    bool first = true;
    for (int i = start; i < count; ++i) {
        unsigned char b = bytes[i];
        if (is_final(b) || b == '$') {
            if (b == '~' || b == '^' || b == '$' || b == '@') return give(find_number(number), i + 1);
            return give(i == start ? find_key(csi_plain_finals, b) : find_key(csi_finals, b), i + 1);
        }
        if (!is_parameter(b)) return give(key_none, i);  // broken sequence: drop what came before
        if (b == ';') first = false;
        if (first && b >= '0' && b <= '9' && number < 1000) number = number * 10 + (b - '0');
        if (i + 1 >= key_longest_sequence) return runaway(i + 1);
    }
    return need_more();
}

// bytes[0, start) are ESC O or SS3; xterm may put modifier digits before the final byte ("ESC O 5 P").
key_decoded decode_ss3(const unsigned char* bytes, int count, int start) {
    for (int i = start; i < count; ++i) {
        unsigned char b = bytes[i];
        if (is_final(b)) return give(find_key(ss3_finals, b), i + 1);
        if (!is_parameter(b)) return give(key_none, i);
        if (i + 1 >= key_longest_sequence) return runaway(i + 1);
    }
    return need_more();
}

int utf8_length(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

key_decoded decode_utf8(const unsigned char* bytes, int count, bool more_may_come) {
    int length = utf8_length(bytes[0]);
    if (length == 0) return give(key_none, 1);
    char32_t ch = bytes[0] & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (i >= count) return more_may_come ? need_more() : give(key_none, i);
        if ((bytes[i] & 0xC0) != 0x80) return give(key_none, i);
        ch = (ch << 6) | (bytes[i] & 0x3F);
    }
    int code = cp437_of_unicode(ch);
    return give(code != 0 ? code : key_none, length);
}

// Esc and what follows it: Alt and a character when a printable one (ASCII, or UTF-8 that code
// page 437 has) follows at once, else Esc alone and the rest keys of their own.
key_decoded decode_after_esc(const unsigned char* bytes, int count, bool more_may_come) {
    unsigned char next = bytes[1];
    if (next >= 0x20 && next <= 0x7E) return give(key_alt(next), 2);
    if (next >= 0x80 && next != c1_csi && next != c1_ss3) {
        key_decoded ch = decode_utf8(bytes + 1, count - 1, more_may_come);
        if (ch.used == 0) return ch;
        if (ch.key != key_none) return give(key_alt(ch.key), ch.used + 1);
    }
    return give(key_esc, 1);
}

int plain_key(unsigned char b) {
    if (b == 0x7F) return key_backspace;
    if (b == 0) return key_ctrl_at;
    return b;
}

}  // namespace

int cp437_of_unicode(char32_t ch) {
    for (int code = 128; code < 256; ++code)
        if (cp437_to_unicode(static_cast<std::uint8_t>(code)) == ch) return code;
    return 0;
}

key_decoded key_decode(const unsigned char* bytes, int count, bool more_may_come) {
    if (count <= 0) return need_more();
    unsigned char first = bytes[0];
    key_decoded sequence = need_more();
    if (first == c1_csi || first == c1_ss3) {
        sequence = first == c1_csi ? decode_csi(bytes, count, 1) : decode_ss3(bytes, count, 1);
        return sequence.used == 0 && !more_may_come ? give(key_none, count) : sequence;
    }
    if (first >= 0x80) return decode_utf8(bytes, count, more_may_come);
    if (first != esc) return give(plain_key(first), 1);
    if (count == 1) return more_may_come ? need_more() : give(key_esc, 1);
    if (bytes[1] == '[') sequence = decode_csi(bytes, count, 2);
    else if (bytes[1] == 'O') sequence = decode_ss3(bytes, count, 2);
    else return decode_after_esc(bytes, count, more_may_come);
    if (sequence.used == 0 && !more_may_come) return count == 2 ? give(key_alt(bytes[1]), 2) : give(key_esc, 1);
    return sequence;
}

key_decoded key_decode_paste(const unsigned char* bytes, int count, bool more_may_come) {
    if (count <= 0) return need_more();
    unsigned char first = bytes[0];
    if (first == esc) {
        int n = count < paste_end_length ? count : paste_end_length;
        bool mark_so_far = true;
        for (int i = 0; i < n; ++i) mark_so_far = mark_so_far && bytes[i] == paste_end_mark[i];
        if (mark_so_far && n == paste_end_length) return give(key_paste_end, n);
        if (mark_so_far && more_may_come) return need_more();
        return give(key_esc, 1);
    }
    if (first >= 0x80) {
        key_decoded ch = decode_utf8(bytes, count, more_may_come);
        if (ch.used > 0 && ch.key == key_none) ch.key = key_of(key_unpastable);
        return ch;
    }
    return give(first == 0 ? key_unpastable : first, 1);
}

key_runaway_byte key_runaway_next(unsigned char b) {
    if (is_parameter(b)) return key_runaway_byte::inside;
    if (is_final(b)) return key_runaway_byte::last;
    return key_runaway_byte::outside;
}

}  // namespace platform
