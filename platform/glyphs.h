// The code-page-437 characters the screens and reports draw, by name: single and double lines,
// corners, tees, the square, the arrow and the letters and signs of the statistics. Every layer
// draws them as glyph::box_vertical and the like, never as the byte itself.
#pragma once

namespace platform::glyph {

using code = unsigned char;

// Single lines: horizontal, vertical, the four corners, the four tees and the crossing.
inline constexpr code box_horizontal = 0xC4, box_vertical = 0xB3;                // ─ │
inline constexpr code box_top_left = 0xDA, box_top_right = 0xBF;                 // ┌ ┐
inline constexpr code box_bottom_left = 0xC0, box_bottom_right = 0xD9;           // └ ┘
inline constexpr code box_tee_right = 0xC3, box_tee_left = 0xB4;                 // ├ ┤
inline constexpr code box_tee_down = 0xC2, box_tee_up = 0xC1, box_cross = 0xC5;  // ┬ ┴ ┼

// Double lines: horizontal, vertical and the four corners.
inline constexpr code double_horizontal = 0xCD, double_vertical = 0xBA;       // ═ ║
inline constexpr code double_top_left = 0xC9, double_top_right = 0xBB;        // ╔ ╗
inline constexpr code double_bottom_left = 0xC8, double_bottom_right = 0xBC;  // ╚ ╝

// The ranges a terminal without line-drawing characters shows as ASCII: the three shades, the
// single and double lines with their corners and tees, the four blocks.
inline constexpr code shade_first = 0xB0, shade_last = 0xB2;    // ░ to ▓
inline constexpr code lines_first = 0xB3, lines_last = 0xDA;    // │ to ┌
inline constexpr code blocks_first = 0xDB, blocks_last = 0xDF;  // █ to ▀

inline constexpr code square = 0xFE;                                // ■
inline constexpr code arrow_down = 0x19;                            // ↓
inline constexpr code triangle_right = 0x10, triangle_left = 0x11;  // ► ◄

inline constexpr code gamma = 0xE2;       // Γ
inline constexpr code sigma = 0xE5;       // σ
inline constexpr code mu = 0xE6;          // µ
inline constexpr code phi = 0xED;         // φ
inline constexpr code squared = 0xFD;     // ²
inline constexpr code middle_dot = 0xFA;  // ·
inline constexpr code diamond = 0x04;     // ♦

}  // namespace platform::glyph

// The short name every layer uses.
namespace glyph = platform::glyph;
