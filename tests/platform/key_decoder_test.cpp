// The key decoder on the byte sequences that xterm, tmux and screen, the Linux console and rxvt send.
#include <gtest/gtest.h>

#include <string>

#include "platform/glyphs.h"
#include "platform/key_codes.h"
#include "platform/key_decoder.h"

namespace {

using platform::key_decode;

// The terminal name only labels failures. The bytes are a C string and cannot hold a zero byte, so
// Ctrl-@ has a test of its own. Keys without a character are 256 plus a scan code, so they never
// collide with the byte-sized character codes.
struct key_case {
    const char* terminal;
    const char* bytes;
    int key;
};

// The bytes are passed as unsigned so that values from 0x80 up do not turn negative. By default
// more input may follow, which means a complete sequence has to be recognised at once, without
// waiting for the timeout.
platform::key_decoded decode(const std::string& bytes, bool more_may_come = true) {
    return key_decode(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                      more_may_come);
}

const key_case whole_keys[] = {
    // xterm (normal and application cursor mode)
    {"xterm", "\x1bOP", platform::key_f1},
    {"xterm", "\x1bOQ", platform::key_f2},
    {"xterm", "\x1bOR", platform::key_f3},
    {"xterm", "\x1bOS", platform::key_f4},
    {"xterm", "\x1b[15~", platform::key_f5},
    {"xterm", "\x1b[17~", platform::key_f6},
    {"xterm", "\x1b[18~", platform::key_f7},
    {"xterm", "\x1b[19~", platform::key_f8},
    {"xterm", "\x1b[20~", platform::key_f9},
    {"xterm", "\x1b[21~", platform::key_f10},
    {"xterm", "\x1b[A", platform::key_up},
    {"xterm", "\x1b[B", platform::key_down},
    {"xterm", "\x1b[C", platform::key_right},
    {"xterm", "\x1b[D", platform::key_left},
    {"xterm", "\x1bOA", platform::key_up},
    {"xterm", "\x1bOB", platform::key_down},
    {"xterm", "\x1bOC", platform::key_right},
    {"xterm", "\x1bOD", platform::key_left},
    {"xterm", "\x1b[H", platform::key_home},
    {"xterm", "\x1b[F", platform::key_end},
    {"xterm", "\x1bOH", platform::key_home},
    {"xterm", "\x1bOF", platform::key_end},
    {"xterm", "\x1b[5~", platform::key_pgup},
    {"xterm", "\x1b[6~", platform::key_pgdn},
    {"xterm", "\x1b[2~", platform::key_ins},
    {"xterm", "\x1b[3~", platform::key_del},
    // xterm with modifiers, which are ignored
    {"xterm", "\x1b[1;5A", platform::key_up},
    {"xterm", "\x1b[1;2P", platform::key_f1},
    {"xterm", "\x1b[15;5~", platform::key_f5},
    {"xterm", "\x1b[3;3~", platform::key_del},
    {"xterm", "\x1bO5R", platform::key_f3},
    {"xterm", "\x1b[1;2H", platform::key_home},
    {"xterm", "\x1bOM", platform::key_enter},
    // tmux and screen
    {"tmux", "\x1bOP", platform::key_f1},
    {"tmux", "\x1bOS", platform::key_f4},
    {"tmux", "\x1b[1~", platform::key_home},
    {"tmux", "\x1b[4~", platform::key_end},
    {"tmux", "\x1b[21~", platform::key_f10},
    {"tmux", "\x1bOA", platform::key_up},
    {"tmux", "\x1b[5~", platform::key_pgup},
    {"tmux", "\x1b[6~", platform::key_pgdn},
    // the Linux console
    {"linux", "\x1b[[A", platform::key_f1},
    {"linux", "\x1b[[B", platform::key_f2},
    {"linux", "\x1b[[C", platform::key_f3},
    {"linux", "\x1b[[D", platform::key_f4},
    {"linux", "\x1b[[E", platform::key_f5},
    {"linux", "\x1b[17~", platform::key_f6},
    {"linux", "\x1b[21~", platform::key_f10},
    {"linux", "\x1b[1~", platform::key_home},
    {"linux", "\x1b[4~", platform::key_end},
    {"linux", "\x1b[2~", platform::key_ins},
    {"linux", "\x1b[3~", platform::key_del},
    // rxvt
    {"rxvt", "\x1b[11~", platform::key_f1},
    {"rxvt", "\x1b[14~", platform::key_f4},
    {"rxvt", "\x1b[7~", platform::key_home},
    {"rxvt", "\x1b[8~", platform::key_end},
    {"rxvt", "\x1b[2^", platform::key_ins},
    {"rxvt", "\x1b[3$", platform::key_del},
    // PuTTY's VT100+ setting: F5 to F12 in SS3 form
    {"putty vt100+", "\x1bOT", platform::key_f5},
    {"putty vt100+", "\x1bOU", platform::key_f6},
    {"putty vt100+", "\x1bOV", platform::key_f7},
    {"putty vt100+", "\x1bOW", platform::key_f8},
    {"putty vt100+", "\x1bOX", platform::key_f9},
    {"putty vt100+", "\x1bOY", platform::key_f10},
    {"putty vt100+", "\x1bOZ", 256 + 133},
    {"putty vt100+", "\x1bO[", 256 + 134},
    // PuTTY's SCO setting: F1 to F12 as ESC [ M to ESC [ X, and its editing keys
    {"sco", "\x1b[M", platform::key_f1},
    {"sco", "\x1b[N", platform::key_f2},
    {"sco", "\x1b[O", platform::key_f3},
    {"sco", "\x1b[P", platform::key_f4},
    {"sco", "\x1b[Q", platform::key_f5},
    {"sco", "\x1b[R", platform::key_f6},
    {"sco", "\x1b[S", platform::key_f7},
    {"sco", "\x1b[T", platform::key_f8},
    {"sco", "\x1b[U", platform::key_f9},
    {"sco", "\x1b[V", platform::key_f10},
    {"sco", "\x1b[W", 256 + 133},
    {"sco", "\x1b[X", 256 + 134},
    {"sco", "\x1b[I", platform::key_pgup},
    {"sco", "\x1b[G", platform::key_pgdn},
    {"sco", "\x1b[L", platform::key_ins},
    {"sco", "\x1b[H", platform::key_home},
    // rxvt's keypad Home and End (PuTTY's rxvt setting) and Ctrl-arrows
    {"rxvt", "\x1bOw", platform::key_home},
    {"rxvt", "\x1bOq", platform::key_end},
    {"rxvt", "\x1bOa", platform::key_up},
    {"rxvt", "\x1bOd", platform::key_left},
    // 8-bit introducers: CSI (0x9B) and SS3 (0x8F)
    {"8-bit",
     "\x9b"
     "A",
     platform::key_up},
    {"8-bit",
     "\x9b"
     "15~",
     platform::key_f5},
    {"8-bit",
     "\x9b"
     "1;5D",
     platform::key_left},
    {"8-bit",
     "\x9b"
     "[A",
     platform::key_f1},
    {"8-bit",
     "\x8f"
     "P",
     platform::key_f1},
    {"8-bit",
     "\x8f"
     "S",
     platform::key_f4},
    // keys that give a character
    {"any", "\r", platform::key_enter},
    {"any", "\n", platform::key_ctrl_enter},
    {"any", "\x08", platform::key_backspace},
    {"any", "\x7f", platform::key_backspace},
    {"any", "\t", platform::key_tab},
    {"any", "\x03", 3},
    {"any", "a", 'a'},
    {"any", " ", platform::key_space},
    {"any", "\x1b[Z", 256 + 15},
};

TEST(KeyDecoder, EveryTerminalsSequenceGivesTheKeyCodeAndUsesAllItsBytes) {
    for (const key_case& c : whole_keys) {
        std::string bytes = c.bytes;
        platform::key_decoded d = decode(bytes);
        // The first byte is left out of the message so that no raw ESC reaches the terminal
        // showing it. For a one-byte key the rest is simply empty.
        EXPECT_EQ(d.key, c.key) << c.terminal << " " << bytes.substr(1);
        // If fewer bytes were used, the tail of the sequence would be decoded next as typed
        // characters.
        EXPECT_EQ(d.used, static_cast<int>(bytes.size())) << c.terminal << " " << bytes.substr(1);
    }
}

TEST(KeyDecoder, CtrlAtGivesItsScanCodeNotZero) {
    // The explicit length is needed: built from the literal alone, the string would stop at the
    // zero byte and be empty.
    platform::key_decoded d = decode(std::string("\0", 1));  // 0 would read as a key without a character
    EXPECT_EQ(d.key, 256 + 3);
    EXPECT_EQ(d.used, 1);
}

TEST(KeyDecoder, OnlyTheFirstKeyOfSeveralIsTaken) {
    // Seven bytes hold three keys. Down takes the first three, and x and F1 stay for later calls.
    platform::key_decoded d = decode("\x1b[Bx\x1bOP");
    EXPECT_EQ(d.key, platform::key_down);
    EXPECT_EQ(d.used, 3);
    d = decode("ab");
    EXPECT_EQ(d.key, 'a');
    EXPECT_EQ(d.used, 1);
}

TEST(KeyDecoder, PartialSequencesAskForMoreWhileMoreMayCome) {
    for (const char* part : {"\x1b", "\x1b[", "\x1bO", "\x1b[1", "\x1b[15", "\x1b[1;5", "\x1b[[", "\xc3", "\x9b",
                             "\x9b"
                             "1",
                             "\x8f"}) {
        platform::key_decoded d = decode(part);
        EXPECT_EQ(d.used, 0) << std::string(part).substr(1);
    }
}

TEST(KeyDecoder, AfterTheTimeoutEscStandsAloneAndTheRestAreKeysOfTheirOwn) {
    platform::key_decoded d = decode("\x1b", false);
    EXPECT_EQ(d.key, platform::key_esc);
    EXPECT_EQ(d.used, 1);
    d = decode("\x1b[1", false);
    EXPECT_EQ(d.key, platform::key_esc);
    EXPECT_EQ(d.used, 1);
    // ESC [ and ESC O with nothing after them within the wait are Alt+[ and Alt+O.
    d = decode("\x1b[", false);
    EXPECT_EQ(d.key, platform::key_alt('['));
    EXPECT_EQ(d.used, 2);
    d = decode("\x1bO", false);
    EXPECT_EQ(d.key, platform::key_alt('O'));
    EXPECT_EQ(d.used, 2);
}

// Esc and a printable character at once is how terminals send Alt and the character: one key.
TEST(KeyDecoder, EscFollowedAtOnceByAPrintableCharacterIsOneAltKey) {
    struct alt_case {
        const char* bytes;
        int key;
        int used;
    } cases[] = {
        {"\x1bx", platform::key_alt('x'), 2},
        {"\x1b"
         "d\x1b[A",
         platform::key_alt('d'), 2},
        {"\x1b ", platform::key_alt(' '), 2},
        {"\x1b~", platform::key_alt('~'), 2},
        {"\x1b\xc3\xa9", platform::key_alt(130), 3},  // Alt+\u00e9
        {"\x1b\x1b", platform::key_esc, 1},           // Esc, Esc
        {"\x1b\r", platform::key_esc, 1},             // Esc, then Enter on its own
        {"\x1b\x7f", platform::key_esc, 1},
        {"\x1b\xe2\x82\xac", platform::key_esc, 1},  // \u20ac has no code: Esc, then no key
        {"\x1b\x9b"
         "A",
         platform::key_esc, 1},  // Esc, then an 8-bit CSI Up
    };
    for (const alt_case& c : cases) {
        platform::key_decoded d = decode(c.bytes);
        EXPECT_EQ(d.key, c.key) << std::string(c.bytes).substr(1);
        EXPECT_EQ(d.used, c.used) << std::string(c.bytes).substr(1);
    }
    EXPECT_EQ(decode("\x1b\xc3").used, 0) << "the rest of the character is waited for";
    EXPECT_FALSE(platform::is_alt_key(platform::key_paste_begin));
    EXPECT_FALSE(platform::is_alt_key(platform::key_f10));
}

TEST(KeyDecoder, UnknownSequencesAreDroppedWhole) {
    for (const char* seq : {"\x1b[E", "\x1b[99~", "\x1b[1;5G", "\x1bOz", "\x1b[13;5u",
                            "\x9b"
                            "E",
                            "\x8f"
                            "z"}) {
        platform::key_decoded d = decode(seq);
        EXPECT_EQ(d.key, platform::key_none) << std::string(seq).substr(1);
        EXPECT_EQ(d.used, static_cast<int>(std::string(seq).size())) << std::string(seq).substr(1);
    }
    platform::key_decoded d = decode("\x1b[1\x01");  // broken off by a control byte
    EXPECT_EQ(d.key, platform::key_none);
    EXPECT_EQ(d.used, 3);
}

// Hundreds of parameter bytes in one read (a paste, a noisy line): one runaway that gives no key,
// its bytes dropped up to its final byte, and the key after it decoded as usual.
TEST(KeyDecoder, RunawaySequencesAreBoundedAndDroppedAsOneKey) {
    for (const char* introducer : {"\x1bO", "\x1b[", "\x9b", "\x8f"}) {
        std::string input = introducer + std::string(300, '5') + "Px";
        // The length bound does not depend on the timeout, so both settings must give the same
        // result.
        for (bool more_may_come : {true, false}) {
            platform::key_decoded d = decode(input, more_may_come);
            EXPECT_EQ(d.key, platform::key_none) << introducer + 1;
            EXPECT_TRUE(d.runaway) << introducer + 1;
            // decode stops at the bound, not at the end of the run. The digits after it are still
            // in the input, and the caller has to drop them with key_runaway_next.
            EXPECT_EQ(d.used, platform::key_longest_sequence) << introducer + 1;
        }
        // This does the caller's part: start where decode stopped and skip the bytes that are
        // inside the runaway. The P belongs to the runaway as its last byte, so decoding resumes
        // one past it, at the x.
        std::size_t at = platform::key_longest_sequence;
        while (platform::key_runaway_next(static_cast<unsigned char>(input[at])) == platform::key_runaway_byte::inside)
            ++at;
        EXPECT_EQ(input[at], 'P') << "the final byte ends it";
        EXPECT_EQ(platform::key_runaway_next('P'), platform::key_runaway_byte::last);
        platform::key_decoded next = decode(input.substr(at + 1));
        EXPECT_EQ(next.key, 'x');
    }
    // ESC and Enter are not part of a runaway, so they end it without being swallowed and can be
    // decoded as the next key.
    EXPECT_EQ(platform::key_runaway_next('\x1b'), platform::key_runaway_byte::outside);
    EXPECT_EQ(platform::key_runaway_next('\r'), platform::key_runaway_byte::outside);
    // Short of the bound a sequence is still waited for, however many digits it has.
    platform::key_decoded d = decode("\x1b[" + std::string(platform::key_longest_sequence - 3, '1'));
    // ESC, [ and the digits make key_longest_sequence - 1 bytes, one short of the bound.
    EXPECT_EQ(d.used, 0);
}

TEST(KeyDecoder, Utf8CharactersGiveTheirCodePage437Code) {
    struct utf8_case {
        const char* bytes;
        int key;
    } cases[] = {
        {"\xc3\xa9", 130},  // é
        {"\xc3\x87", 128},  // Ç
        {"µ", glyph::mu},
        {"\xce\xb1", 224},  // α
        {"─", glyph::box_horizontal},
        {"\xc2\xa0", 255},                         // no-break space
        {"\xe2\x82\xac", platform::key_none},      // € is not in code page 437
        {"\xf0\x9f\x98\x80", platform::key_none},  // nor is an emoji
        {"\xe2\x98\xba", platform::key_none},      // ☺ is the glyph of control code 1, not a typed key
    };
    for (const utf8_case& c : cases) {
        platform::key_decoded d = decode(c.bytes);
        EXPECT_EQ(d.key, c.key) << c.bytes;
        EXPECT_EQ(d.used, static_cast<int>(std::string(c.bytes).size())) << c.bytes;
    }
}

TEST(KeyDecoder, BrokenUtf8IsDroppedWithoutEatingTheNextKey) {
    platform::key_decoded d = decode(
        "\xc3"
        "a");
    EXPECT_EQ(d.key, platform::key_none);
    EXPECT_EQ(d.used, 1);
    d = decode("\x80");
    EXPECT_EQ(d.key, platform::key_none);
    EXPECT_EQ(d.used, 1);
    d = decode("\xe2\x94", false);  // cut short by the timeout
    EXPECT_EQ(d.key, platform::key_none);
    EXPECT_EQ(d.used, 2);
}

platform::key_decoded decode_paste(const std::string& bytes, bool more_may_come = true) {
    return platform::key_decode_paste(reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()), more_may_come);
}

TEST(KeyDecoder, ABracketedPasteBeginsWithItsMark) {
    platform::key_decoded d = decode("\x1b[200~5\t12.1");
    EXPECT_EQ(d.key, platform::key_paste_begin);
    EXPECT_EQ(d.used, 6);
    EXPECT_EQ(decode("\x1b[201~").key, platform::key_none) << "an end with no beginning is no key";
}

// Inside a paste every byte is its character; only the end mark is a sequence.
TEST(KeyDecoder, InsideAPasteEveryByteIsItsCharacterUpToTheEndMark) {
    struct paste_case {
        std::string bytes;
        bool more_may_come;
        int key;
        int used;
    } cases[] = {
        {"\x1b[201~x", true, platform::key_paste_end, 6},
        {"\x1b[201~", false, platform::key_paste_end, 6},
        {"\x1b[A", true, 27, 1},  // no key inside a paste: Esc, [ and A are text
        {"\x1bOP", true, 27, 1},
        {"\x1b[200~", true, 27, 1},  // nor a second beginning
        {"\x1b[202~", true, 27, 1},
        {"\x1b[20", false, 27, 1},  // an end mark broken off stands as text
        {"\x1bx", true, 27, 1},     // no Alt key either
        {"\r\n", true, 13, 1},
        {"\n", true, 10, 1},
        {"\t", true, 9, 1},
        {"\x7f", true, 127, 1},  // not Backspace
        {"\x08", true, 8, 1},
        {std::string("\0", 1), true, 127, 1},  // no zero, which would read as a scan code follows
        {"a", true, 'a', 1},
        {"\xc2\xb5", true, 230, 2},  // \u00b5 as typed
        {"\xe2\x82\xac"
         "5",
         true, 127, 3},  // a character code page 437 lacks: one no field takes
        {"\x9b"
         "A",
         true, 127, 1},
        {"\xc3"
         "a",
         true, 127, 1},
    };
    for (const paste_case& c : cases) {
        platform::key_decoded d = decode_paste(c.bytes, c.more_may_come);
        EXPECT_EQ(d.key, c.key) << c.bytes.substr(1);
        EXPECT_EQ(d.used, c.used) << c.bytes.substr(1);
    }
    for (const char* part : {"\x1b", "\x1b[", "\x1b[2", "\x1b[201", "\xe2\x82"})
        EXPECT_EQ(decode_paste(part).used, 0) << std::string(part).substr(1) << " waits for more";
}

}  // namespace
