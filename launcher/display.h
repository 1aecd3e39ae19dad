// The launcher's own screen layer: the video state, cells written straight into video memory,
// the BIOS window scroll and cursor, and the BIOS keyboard read. Columns and rows are 0-based.
#pragma once
#include <cstdint>

#include "platform/key_codes.h"
#include "platform/video.h"

namespace launcher {

inline constexpr std::uint8_t attr_normal = 0x07;
inline constexpr std::uint8_t attr_bright = 0x0F;
inline constexpr std::uint8_t attr_black = 0x00;
inline constexpr std::uint8_t attr_highlight = 0x1F;  // written as reverse video

inline constexpr std::uint16_t segment_colour = 0xB800;
inline constexpr std::uint16_t segment_mono = 0xB000;

// Set once by display_setup. The table is always built by the monochrome rule, whatever the adapter.
struct video_state {
    std::uint16_t segment = segment_colour;
    bool snow = false;
    std::uint8_t attribute_table[128] = {};
};

extern video_state video;

using video_service_function = void (*)(platform::registers& regs);

// The attribute written for a requested one: the table entry of bits 0 to 6, with bit 7 (blink)
// carried over.
std::uint8_t attribute_written(std::uint8_t requested);

// Reads the video mode and the adapter kind through the given video service and sets the state.
void display_setup(video_service_function service = platform::video_service);

// Formats the text (at most 81 characters), cuts or pads it to width cells (1 to 80) and writes
// them in the mapped attribute at the column and row. The cursor does not move.
void text_at(int column, int row, std::uint8_t attribute, int width, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

// Copies byte_count bytes into video memory; with the snow flag one byte at a time, else in words.
void cells_to_screen(const std::uint8_t* source, std::uint8_t* destination, int byte_count, bool snow);

enum class scroll_direction { up, down };

// BIOS window scroll; 0 lines blanks the whole window; new lines take the mapped attribute.
void window_scroll(scroll_direction direction, int lines, int left, int top, int right, int bottom,
                   std::uint8_t attribute);

void screen_clear();
void cursor_place(int column, int row);
platform::key key_read();

}  // namespace launcher
