// The emulated video service: every operation works on the one cell buffer of the process.
#include "platform/video.h"

#include <cstring>

namespace platform {
namespace {

// Answers PC video calls, chosen by the high byte of ax, by changing one cell buffer, cursor and
// cursor shape that the whole process shares. Cells lie row after row, two bytes each, character
// then attribute. The cursor is clamped when set and wrapped when text advances it, so the writers
// index the buffer with it unchecked. Callers get the buffer itself, not a copy, and nothing is
// sent to a terminal here.
std::uint8_t memory[video_bytes];
int row_now = 0;
int col_now = 0;
std::uint16_t shape = 0x0607;

std::uint8_t* cell(int row, int col) { return memory + row * screen_cols * 2 + col * 2; }

int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

void blank_line(int row, int left, int right, std::uint8_t attr) {
    for (int c = left; c <= right; ++c) {
        cell(row, c)[0] = ' ';
        cell(row, c)[1] = attr;
    }
}

void copy_line(int to, int from, int left, int right) {
    std::memmove(cell(to, left), cell(from, left), static_cast<std::size_t>(right - left + 1) * 2);
}

void scroll(bool up, int lines, int top, int left, int bottom, int right, std::uint8_t attr) {
    top = clamp(top, 0, screen_rows - 1);
    bottom = clamp(bottom, 0, screen_rows - 1);
    left = clamp(left, 0, screen_cols - 1);
    right = clamp(right, 0, screen_cols - 1);
    if (top > bottom || left > right) return;
    int height = bottom - top + 1;
    // Zero lines, or at least the window's height, blanks the whole window: the copy loops below
    // then find no row to move.
    if (lines <= 0 || lines >= height) lines = height;
    if (up) {
        // Runs from the top so that each row is read before it is overwritten. Scrolling rows 0 to
        // 24 up by 1 copies 1 to 24 onto 0 to 23, then blanks 24.
        for (int r = top; r + lines <= bottom; ++r) copy_line(r, r + lines, left, right);
        for (int r = bottom - lines + 1; r <= bottom; ++r) blank_line(r, left, right, attr);
    } else {
        for (int r = bottom; r - lines >= top; --r) copy_line(r, r - lines, left, right);
        for (int r = top; r < top + lines; ++r) blank_line(r, left, right, attr);
    }
}

void write_repeated(std::uint8_t ch, std::uint8_t attr, int count) {
    int pos = row_now * screen_cols + col_now;
    // Runs on into the following rows and stops at the end of the screen without scrolling; the
    // cursor stays put.
    for (int i = 0; i < count && pos < screen_rows * screen_cols; ++i, ++pos) {
        memory[pos * 2] = ch;
        memory[pos * 2 + 1] = attr;
    }
}

void line_feed() {
    if (row_now < screen_rows - 1) {
        ++row_now;
    } else {
        scroll(true, 1, 0, 0, screen_rows - 1, screen_cols - 1, cell(row_now, col_now)[1]);
    }
}

void teletype(std::uint8_t ch) {
    switch (ch) {
    case 13: col_now = 0; return;
    case 10: line_feed(); return;
    case 8:
        if (col_now > 0) --col_now;
        return;
    case 7: return;
    default: break;
    }
    // Only the character changes; the cell keeps its attribute.
    cell(row_now, col_now)[0] = ch;
    // Wraps at once after the last column, so filling the bottom right cell scrolls the screen.
    if (++col_now >= screen_cols) {
        col_now = 0;
        line_feed();
    }
}

std::uint8_t high(std::uint16_t v) { return static_cast<std::uint8_t>(v >> 8); }
std::uint8_t low(std::uint16_t v) { return static_cast<std::uint8_t>(v & 0xFF); }

}  // namespace

void video_service(registers& r) {
    switch (high(r.ax)) {
    case 0x01: shape = r.cx; break;
    case 0x02:
        // With dx 0x1950, row 25 and column 80 become 24 and 79.
        row_now = clamp(high(r.dx), 0, screen_rows - 1);
        col_now = clamp(low(r.dx), 0, screen_cols - 1);
        break;
    case 0x03:
        r.dx = register_word(row_now, col_now);
        r.cx = shape;
        break;
    case 0x06:
    case 0x07: scroll(high(r.ax) == 0x06, low(r.ax), high(r.cx), low(r.cx), high(r.dx), low(r.dx), high(r.bx)); break;
    case 0x08: r.ax = register_word(cell(row_now, col_now)[1], cell(row_now, col_now)[0]); break;
    case 0x09: write_repeated(low(r.ax), low(r.bx), r.cx); break;
    case 0x0E: teletype(low(r.ax)); break;
    case 0x0F:
        r.ax = register_word(screen_cols, 3);
        r.bx = static_cast<std::uint16_t>(r.bx & 0x00FF);
        break;
    case 0x12:
        if (low(r.bx) == 0x10) {
            r.bx = 0x0003;  // colour, 256K
            r.cx = 0x0009;  // feature bits 0, switches 9
        }
        break;
    default: break;
    }
}

std::uint8_t* video_memory() { return memory; }

void video_reset() {
    for (int r = 0; r < screen_rows; ++r) blank_line(r, 0, screen_cols - 1, 7);
    row_now = col_now = 0;
    shape = 0x0607;
}

int cursor_row() { return row_now; }
int cursor_col() { return col_now; }
// Shape 0x0607 leaves this bit clear, so the cursor shows; 0x2607 hides it.
bool cursor_visible() { return (shape & 0x2000) == 0; }
std::uint8_t char_at(int row, int col) { return cell(row, col)[0]; }
std::uint8_t attr_at(int row, int col) { return cell(row, col)[1]; }

}  // namespace platform
