// Key codes: a key that gives a character gives its code; any other key gives 256 + its scan code;
// the two marks of a paste lie above both.
#pragma once

namespace platform {

inline constexpr int key_backspace = 8;
inline constexpr int key_tab = 9;
inline constexpr int key_ctrl_enter = 10;
inline constexpr int key_enter = 13;
inline constexpr int key_esc = 27;
inline constexpr int key_space = 32;
inline constexpr int key_f1 = 315;
inline constexpr int key_f2 = 316;
inline constexpr int key_f3 = 317;
inline constexpr int key_f4 = 318;
inline constexpr int key_f5 = 319;
inline constexpr int key_f6 = 320;
inline constexpr int key_f7 = 321;
inline constexpr int key_f8 = 322;
inline constexpr int key_f9 = 323;
inline constexpr int key_f10 = 324;
inline constexpr int key_home = 327;
inline constexpr int key_up = 328;
inline constexpr int key_pgup = 329;
inline constexpr int key_left = 331;
inline constexpr int key_right = 333;
inline constexpr int key_end = 335;
inline constexpr int key_down = 336;
inline constexpr int key_pgdn = 337;
inline constexpr int key_ins = 338;
inline constexpr int key_del = 339;

// A bracketed paste: the text pasted into the terminal comes between these two codes, every byte
// of it as its character code (a line end as 13 or 10, a Tab as 9, an Esc as 27), so that no
// key's action runs from pasted text. Above 511: never 256 + a scan code.
inline constexpr int key_paste_begin = 512;
inline constexpr int key_paste_end = 513;

}  // namespace platform
