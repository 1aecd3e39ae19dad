// The primitives on the emulated video service and the console's direct input.
#include "ui/screen.h"

#include "platform/bell.h"
#include "platform/console.h"
#include "platform/key_codes.h"
#include "ui/paste.h"

namespace ui {
namespace {

// Wraps the register calls of the video service and the console's input bytes. Output goes through
// display_service, which packs the registers and hands them back; the cursor position is not kept
// here but asked of the service, so moves are relative to where the last output left it. save_area
// and restore_area share one static buffer, which holds a single rectangle of up to 2000 cells, a
// full 25 by 80 screen. Both key readers build on read_key and differ in how they treat Alt keys
// and pastes.
constexpr int saved_capacity = 2000;

// The initial bottom and right of -1 make an empty rectangle, so a restore before the first save
// draws nothing.
struct saved_area {
    int top = 0, bottom = -1, left = 0, right = -1;
    int counter = 0;
    std::uint16_t cells[saved_capacity] = {};
};

saved_area saved;

using platform::register_word;

void write_cells(int ch, std::uint16_t attr, int count) {
    display_service(register_word(0x09, ch), attr & 0xFF, static_cast<std::uint16_t>(count), 0);
}

// The line that comes in is filled with the plain attribute, whatever current_attribute is.
void scroll_one(int function, cell top_left, cell bottom_right) {
    display_service(register_word(function, 1), register_word(attr_plain, 0), register_word(top_left.row, top_left.col),
                    register_word(bottom_right.row, bottom_right.col));
}

}  // namespace

std::uint16_t current_attribute = attr_plain;

platform::registers display_service(std::uint16_t ax, std::uint16_t bx, std::uint16_t cx, std::uint16_t dx) {
    platform::registers regs{ax, bx, cx, dx};
    platform::video_service(regs);
    return regs;
}

void cursor_to(int row, int col) {
    if (col >= platform::screen_cols) col = platform::screen_cols - 1;
    if (row >= platform::screen_rows) row = platform::screen_rows - 1;
    if (col < 0) col = 0;
    if (row < 0) row = 0;
    display_service(0x0200, 0, 0, register_word(row, col));
}

void cursor_to(cell at) { cursor_to(at.row, at.col); }

void cursor_get(int& row, int& col) {
    platform::registers regs = display_service(0x0300, 0, 0, 0);
    row = regs.dx >> 8;
    col = regs.dx & 0xFF;
}

// The clamp in cursor_to stops this at column 0; it does not go back to the row above.
void cursor_left(int n) {
    int row = 0, col = 0;
    cursor_get(row, col);
    cursor_to(row, col - n);
}

// Function 0x09 writes the character with its attribute but leaves the cursor, and teletype
// function 0x0E then moves it on. Codes below 32 go to teletype alone, so that a line feed or
// backspace acts instead of being drawn.
int put_char(int c) {
    int code = c & 0xFF;
    if (code >= 32) write_cells(code, current_attribute, 1);
    display_service(register_word(0x0E, code), 0, 0, 0);
    return code;
}

void put_char_here(int c) { write_cells(c & 0xFF, current_attribute, 1); }

void put_string(const char* text) {
    for (const char* p = text; *p != '\0'; ++p) put_char(static_cast<unsigned char>(*p));
}

// Changes the plain attribute only; another one set in current_attribute stays.
void attr_reverse() {
    if (current_attribute == attr_plain) current_attribute = attr_inverse;
}

void attr_normal() { current_attribute = attr_plain; }

// A single write of 25 * 80 = 2000 blanks from the top left covers the screen, and the cursor
// stays at row 0, column 0.
void clear_screen() {
    cursor_to(0, 0);
    write_cells(' ', current_attribute, platform::screen_rows * platform::screen_cols);
}

void clear_to_eol() {
    int row = 0, col = 0;
    cursor_get(row, col);
    write_cells(' ', current_attribute, platform::screen_cols - col);
}

// Spares rows 0 and 1 above and rows 23 and 24 below.
void work_area_clear() {
    for (int row = 2; row <= 22; ++row) {
        cursor_to(row, 0);
        clear_to_eol();
    }
}

void blank_area(cell top_left, cell bottom_right) {
    for (int row = top_left.row; row <= bottom_right.row; ++row) {
        cursor_to(row, top_left.col);
        for (int col = top_left.col; col <= bottom_right.col; ++col) put_char(' ');
    }
}

void scroll_region_up(cell top_left, cell bottom_right) { scroll_one(0x06, top_left, bottom_right); }

void scroll_region_down(cell top_left, cell bottom_right) { scroll_one(0x07, top_left, bottom_right); }

// Reads row by row, moving the cursor and leaving it on the last cell. A rectangle that is empty
// or too large gives 0 and keeps the previous bounds and cells, so restore_area would then put
// back the earlier area.
int save_area(cell top_left, cell bottom_right) {
    saved.counter = 0;
    int top = top_left.row, left = top_left.col, bottom = bottom_right.row, right = bottom_right.col;
    if (bottom < top || right < left) return 0;
    if ((bottom - top + 1) * (right - left + 1) > saved_capacity) return 0;
    saved.top = top;
    saved.bottom = bottom;
    saved.left = left;
    saved.right = right;
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) {
            cursor_to(row, col);
            saved.cells[saved.counter++] = display_service(0x0800, 0, 0, 0).ax;
        }
    }
    return saved.counter;
}

void restore_area() {
    saved.counter = 0;
    for (int row = saved.top; row <= saved.bottom; ++row) {
        for (int col = saved.left; col <= saved.right; ++col) {
            cursor_to(row, col);
            // Function 0x08 gave the character in the low byte and the attribute in the high byte;
            // they are taken apart here in the same order of cells as they were saved.
            std::uint16_t pair = saved.cells[saved.counter++];
            display_service(register_word(0x09, pair & 0xFF), pair >> 8, 1, 0);
        }
    }
}

void cursor_hide() { display_service(0x0100, 0, 0x2000, 0); }

namespace {

// A zero byte announces an extended key, whose second byte is raised by 256 to keep it apart from
// characters: 0 and then 59 gives 315.
platform::key read_key(bool alt_keys) {
    int c = platform::console_input_byte(alt_keys);
    if (c != 0) return platform::key_of(c);
    return platform::key_of(platform::console_input_byte(alt_keys) + 256);
}

}  // namespace

platform::key get_key_or_paste() {
    for (;;) {
        platform::key key = read_key(true);
        if (!platform::is_alt_key(key)) return key;
        platform::console_bell();  // no field has an Alt key: it neither types nor leaves
    }
}

platform::key get_key() {
    for (;;) {
        platform::key key = read_key(false);
        if (key != platform::key_paste_begin) return key;
        paste_skip();
    }
}

}  // namespace ui
