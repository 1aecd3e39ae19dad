// Drawing the cell buffer on a terminal: the bytes that bring the terminal up to date with the
// cells, given the terminal's control strings. Only the cells that changed since the last paint
// are sent.
#pragma once
#include <cstdint>
#include <string>

#include "platform/video.h"

namespace platform {

// The control strings of one terminal (from terminfo, or fixed ones in tests). Those that may be
// missing are nullptr or empty; the painter then does without them.
struct terminal_caps {
    std::string (*move)(int row, int col) = nullptr;   // cursor to a 0-based row and column
    std::string (*colours)(int fg, int bg) = nullptr;  // ANSI colour numbers; nullptr: no colour
    std::string (*foreground)(int fg) = nullptr;       // one of the two colours alone
    std::string (*background)(int bg) = nullptr;
    std::string (*column)(int col) = nullptr;   // cursor to a column of its row
    std::string (*row)(int row) = nullptr;      // cursor to a row, its column kept
    std::string (*right)(int count) = nullptr;  // cursor right, left, down and up by count
    std::string (*left)(int count) = nullptr;
    std::string (*down)(int count) = nullptr;
    std::string (*up)(int count) = nullptr;
    std::string (*erase_count)(int count) = nullptr;  // blanks count cells from the cursor on
    std::string reset, bold, reverse, hide_cursor, show_cursor, clear;
    std::string right1, left1, down1, line_start;  // cursor one cell right, left, down; to column 0
    std::string erase_line, erase_below;           // blanks to the end of the row; of the screen
    std::string enter_alternate, leave_alternate;  // the alternate screen (empty: the terminal has none)
    bool erase_keeps_colour = false;               // erasing fills with the background in force (bce)
    bool sixteen_colours = false;                  // bright foregrounds as colours 8 to 15 rather than bold
    bool utf8 = true;                              // the terminal takes UTF-8; else code page 437 is drawn in ASCII
    bool last_cell_scrolls = false;                // writing the bottom right cell of an 80 x 25 terminal scrolls it
    bool margin_waits = false;                     // after the last column the cursor waits there (am and xenl)
};

// What the terminal shows, as far as the painter knows.
struct paint_state {
    std::uint8_t sent[video_bytes]{};
    bool known = false;  // false: the terminal's cells are unknown, the next paint clears and sends all
    int attr = -1;       // attribute in force, -1 unknown
    int cursor_row = -1, cursor_col = -1;  // -1 unknown; column 80: waiting at the margin
    int cursor_shown = -1;                 // 1 shown, 0 hidden, -1 unknown
};

// Forgets what the terminal shows: the next paint clears it and sends every cell.
void paint_forget(paint_state& state);

// Appends to out the bytes that make the terminal show cells (laid out as video memory) and the
// cursor, sending only the cells that differ from the last paint, by the shortest means the
// terminal has: a cursor move only where rewriting the cells between is longer, erasing where
// the cells become blank, each attribute change as the shortest string that reaches it.
void paint_screen(paint_state& state, const terminal_caps& caps, const std::uint8_t* cells, int cursor_row,
                  int cursor_col, bool cursor_visible, std::string& out);

// Appends the one-line notice a terminal smaller than 80 x 25 shows instead of the screen.
void paint_notice(paint_state& state, const terminal_caps& caps, int rows, int cols, std::string& out);

// The control string that sets a PC attribute: grey on black, black on grey, bright white and the
// rest in colour; reverse video and bold on a terminal without colour.
std::string attribute_string(const terminal_caps& caps, std::uint8_t attr);

// The bytes that draw one code page 437 character in the given attribute.
std::string glyph_string(const terminal_caps& caps, std::uint8_t code, std::uint8_t attr);

}  // namespace platform
