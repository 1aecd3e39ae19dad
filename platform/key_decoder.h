// Turning the bytes a terminal sends for a key into the key, one key at a time.
#pragma once

#include "platform/key_codes.h"

namespace platform {

// No key takes more bytes than this: a longer sequence is a runaway, dropped as one key.
inline constexpr int key_longest_sequence = 32;

struct key_decoded {
    platform::key key = key_none;  // key_none when the bytes used give no key (unknown sequence)
    int used = 0;                  // bytes used; 0 means the bytes so far are the start of a longer key
    bool runaway = false;          // a sequence of key_longest_sequence bytes with no end yet: the bytes
                                   // still to come that belong to it are dropped too (key_runaway_next)
};

// Decodes the first key in bytes[0, count). When more_may_come is false (the terminal has sent
// nothing more for a while) a started sequence is taken as it stands: a lone Esc is Esc, and the
// bytes after it are decoded as keys of their own. Esc followed by a printable character (within
// the wait: how terminals send Alt and a letter) is one key, key_alt of the character; ESC [ 200 ~
// begins a bracketed paste (key_paste_begin), whose bytes are then read with key_decode_paste. The 8-bit introducers CSI (0x9B) and SS3 (0x8F)
// stand for ESC [ and ESC O. Sequences of xterm, tmux and screen, the
// Linux console and rxvt are known, SS3 and CSI forms, modifiers ignored; UTF-8 characters give
// their code page 437 code, or no key when code page 437 has no such character.
key_decoded key_decode(const unsigned char* bytes, int count, bool more_may_come);

// Inside a bracketed paste: every byte is its character code (Esc, CR, LF and Tab included, UTF-8
// as code page 437 as above, 127 for a byte or character that stands for none) and nothing is a
// sequence but ESC [ 201 ~, the end of the paste (key_paste_end).
key_decoded key_decode_paste(const unsigned char* bytes, int count, bool more_may_come);

// After a runaway: whether the next byte still belongs to it (a parameter byte), ends it (its
// final byte, dropped with it) or is a key of its own.
enum class key_runaway_byte { inside, last, outside };
key_runaway_byte key_runaway_next(unsigned char b);

// The code page 437 code (128 to 255) of a Unicode character, or 0 when there is none.
int cp437_of_unicode(char32_t ch);

}  // namespace platform
