// The launcher's screen layer on the video memory and the video service of the platform.
#include "launcher/display.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <functional>

#include "platform/console.h"

namespace launcher {
namespace {

// Composes text as character and attribute pairs and copies them straight into video memory, while
// scrolling and cursor moves go through the video service. display_setup has to run first: until
// then the attribute table is all zeros and text comes out black on black. text_at and
// window_scroll both map their attribute through that table, so callers pass unmapped attributes.
constexpr int text_limit = 81;

using platform::register_word;

// Foreground 0 to 15 and background 0 to 7 reduce to five values. For example 0x1F (15 on 1) gives
// 0x70, reverse video, while 0x17 (7 on 1) gives 0x78.
std::uint8_t mono_rule(int foreground, int background) {
    if (background == 0) {
        if (foreground == 0) return 0x00;
        return foreground < 8 ? 0x07 : 0x0F;
    }
    return foreground >= 1 && foreground <= 7 ? 0x78 : 0x70;
}

void attribute_table_build(std::uint8_t table[128]) {
    for (int a = 0; a < 128; ++a) table[a] = mono_rule(a & 0x0F, (a >> 4) & 0x07);
}

// The cells that fit on the screen from (column, row) on, at most width of them.
int cells_fitting(int column, int row, int width) {
    if (row < 0 || row >= platform::screen_rows || column < 0 || column >= platform::screen_cols) return 0;
    // On the last row of 80 columns, column 78 leaves 2 cells. On a higher row the room includes
    // the rows below, so a long text runs on into the next row.
    int room = (platform::screen_rows - row) * platform::screen_cols - column;
    return width < room ? width : room;
}

}  // namespace

video_state video;

std::uint8_t attribute_written(std::uint8_t requested) {
    return static_cast<std::uint8_t>(video.attribute_table[requested & 0x7F] | (requested & 0x80));
}

void display_setup(video_service_function service) {
    platform::registers mode{0x0F00, 0, 0, 0};
    service(mode);
    bool colour = (mode.ax & 0xFF) != 7;
    // CX is preset to 0xFFFF because an adapter without this EGA query leaves the registers alone;
    // a changed CX is what shows an EGA.
    platform::registers ega{0x1200, 0x0010, 0xFFFF, 0};
    service(ega);
    bool has_ega = ega.cx != 0xFFFF;
    video.snow = colour && !has_ega;
    attribute_table_build(video.attribute_table);
    video.segment = colour ? segment_colour : segment_mono;
}

void text_at(int column, int row, std::uint8_t attribute, int width, const char* format, ...) {
    char text[text_limit + 1];
    va_list values;
    va_start(values, format);
    std::vsnprintf(text, sizeof text, format, values);
    va_end(values);
    // This bound keeps count within the cells buffer, which holds one row of two-byte cells.
    if (width > platform::screen_cols) width = platform::screen_cols;
    if (width < 1) return;
    int count = cells_fitting(column, row, width);
    if (count <= 0) return;
    std::uint8_t mapped = attribute_written(attribute);
    std::uint8_t cells[platform::screen_cols * 2];
    std::size_t length = std::strlen(text);
    for (int i = 0; i < count; ++i) {
        cells[2 * i] = static_cast<std::size_t>(i) < length ? static_cast<std::uint8_t>(text[i]) : ' ';
        cells[2 * i + 1] = mapped;
    }
    std::uint8_t* destination = platform::video_memory() + row * platform::screen_cols * 2 + column * 2;
    cells_to_screen(cells, destination, count * 2, video.snow);
}

void cells_to_screen(const std::uint8_t* source, std::uint8_t* destination, int byte_count, bool snow) {
    // A plain colour adapter shows snow unless each byte goes in during a retrace; here there is
    // no status port to wait on, so that copy is byte by byte only.
    int unit = snow ? 1 : 2;
    // In word mode an odd last byte would be dropped; text_at passes two bytes a cell, so its
    // count is even.
    int units = byte_count / unit;
    // When the source lies below the destination the copy runs from the end, so overlapping ranges
    // do not overwrite bytes still to be read.
    bool backwards = std::less<const std::uint8_t*>()(source, destination);
    for (int k = 0; k < units; ++k) {
        int i = backwards ? units - 1 - k : k;
        std::memcpy(destination + i * unit, source + i * unit, static_cast<std::size_t>(unit));
    }
}

void window_scroll(scroll_direction direction, int lines, int left, int top, int right, int bottom,
                   std::uint8_t attribute) {
    int function = direction == scroll_direction::up ? 0x06 : 0x07;
    std::uint8_t mapped = attribute_written(attribute);
    // Rows go in the high bytes and columns in the low ones, both corners inclusive.
    platform::registers regs{register_word(function, lines), register_word(mapped, 0), register_word(top, left),
                             register_word(bottom, right)};
    platform::video_service(regs);
}

void screen_clear() { window_scroll(scroll_direction::up, 0, 0, 0, 79, 24, attr_normal); }

void cursor_place(int column, int row) {
    platform::registers regs{0x0200, 0x0000, 0, register_word(row, column)};
    platform::video_service(regs);
}

platform::key key_read() { return platform::key_wait(); }

}  // namespace launcher
