// The key type: a key that gives a character is its code; any other key is 256 + its scan code;
// the two marks of a paste and the Alt keys lie above both. Only the key readers (the console
// backends and the keyboard services built on them) give keys; a screen says what it did with a
// named outcome of its own, never with a key.
#pragma once

namespace platform {

enum key : int {
    // No key: bytes that give none (an unknown sequence); from an editor, that it read none (a
    // field only drawn, an element with nothing to edit now).
    key_none = -1,
    key_backspace = 8,
    key_tab = 9,
    key_ctrl_enter = 10,
    key_enter = 13,
    key_esc = 27,
    key_space = 32,
    key_f1 = 315,
    key_f2 = 316,
    key_f3 = 317,
    key_f4 = 318,
    key_f5 = 319,
    key_f6 = 320,
    key_f7 = 321,
    key_f8 = 322,
    key_f9 = 323,
    key_f10 = 324,
    key_home = 327,
    key_up = 328,
    key_pgup = 329,
    key_left = 331,
    key_right = 333,
    key_end = 335,
    key_down = 336,
    key_pgdn = 337,
    key_ins = 338,
    key_del = 339,
    // A bracketed paste: the text pasted into the terminal comes between these two keys, every
    // byte of it as its character code (a line end as 13 or 10, a Tab as 9, an Esc as 27), so that
    // no key's action runs from pasted text. Above 511: never 256 + a scan code.
    key_paste_begin = 512,
    key_paste_end = 513,
};

// The key of a character code (0 to 255) or of 256 + a scan code.
inline constexpr key key_of(int code) { return static_cast<key>(code); }

// Alt and a character: Esc followed at once by the character, as terminals send Alt+letter, is
// key_alt_base + the character's code (32 to 255). Only a reader that asks for Alt keys gets them
// (the fields, where they do nothing); any other gets Esc, and the character as the next key.
inline constexpr int key_alt_base = 1024;
inline constexpr key key_alt(int ch) { return key_of(key_alt_base + ch); }
inline constexpr bool is_alt_key(key k) { return k >= key_alt_base + 32 && k <= key_alt_base + 255; }

}  // namespace platform
