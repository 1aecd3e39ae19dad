// Turning the bytes a terminal sends for a key into the key's key code, one key at a time.
#pragma once

namespace platform {

inline constexpr int key_none = -1;  // the bytes were used up but give no key (unknown sequence)

// No key takes more bytes than this: a longer sequence is a runaway, dropped as one key.
inline constexpr int key_longest_sequence = 32;

struct key_decoded {
    int key = key_none;    // the key code, or key_none
    int used = 0;          // bytes used; 0 means the bytes so far are the start of a longer key
    bool runaway = false;  // a sequence of key_longest_sequence bytes with no end yet: the bytes
                           // still to come that belong to it are dropped too (key_runaway_next)
};

// Decodes the first key in bytes[0, count). When more_may_come is false (the terminal has sent
// nothing more for a while) a started sequence is taken as it stands: a lone Esc is Esc, and the
// bytes after it are decoded as keys of their own. The 8-bit introducers CSI (0x9B) and SS3 (0x8F)
// stand for ESC [ and ESC O. Sequences of xterm, tmux and screen, the
// Linux console and rxvt are known, SS3 and CSI forms, modifiers ignored; UTF-8 characters give
// their code page 437 code, or no key when code page 437 has no such character.
key_decoded key_decode(const unsigned char* bytes, int count, bool more_may_come);

// After a runaway: whether the next byte still belongs to it (a parameter byte), ends it (its
// final byte, dropped with it) or is a key of its own.
enum class key_runaway_byte { inside, last, outside };
key_runaway_byte key_runaway_next(unsigned char b);

// The code page 437 code (128 to 255) of a Unicode character, or 0 when there is none.
int cp437_of_unicode(char32_t ch);

}  // namespace platform
