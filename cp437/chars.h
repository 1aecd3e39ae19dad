// The code-page-437 characters the screens and reports draw, by name: single and double lines,
// corners, tees, the square, the arrow and the letters and signs of the statistics.
#pragma once

namespace cp437 {

using code = unsigned char;

// Single lines: horizontal, vertical, the four corners, the four tees and the crossing.
inline constexpr code line_h = 0xC4, line_v = 0xB3;
inline constexpr code line_tl = 0xDA, line_tr = 0xBF, line_bl = 0xC0, line_br = 0xD9;
inline constexpr code tee_right = 0xC3, tee_left = 0xB4, tee_down = 0xC2, tee_up = 0xC1;  // ├ ┤ ┬ ┴
inline constexpr code line_cross = 0xC5;                                                  // ┼

// Double lines: horizontal, vertical and the four corners.
inline constexpr code double_h = 0xCD, double_v = 0xBA;
inline constexpr code double_tl = 0xC9, double_tr = 0xBB, double_bl = 0xC8, double_br = 0xBC;

inline constexpr code square = 0xFE;      // ■
inline constexpr code arrow_down = 0x19;  // ↓

inline constexpr code gamma = 0xE2;       // Γ
inline constexpr code sigma = 0xE5;       // σ
inline constexpr code mu = 0xE6;          // µ
inline constexpr code phi = 0xED;         // φ
inline constexpr code squared = 0xFD;     // ²
inline constexpr code middle_dot = 0xFA;  // ·
inline constexpr code diamond = 0x04;     // ♦

}  // namespace cp437
