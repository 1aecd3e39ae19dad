// Screen test support for the toolkit: the memory console with a picture of the screen taken
// each time a key is waited for, so that a modal box can be looked at while it is open.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/memory_console.h"
#include "platform/video.h"
#include "ui/screen.h"

namespace ui_test {

inline std::vector<std::string> shots;
inline platform::console_backend shooting_backend{};
inline void (*memory_present)() = nullptr;

inline std::string screen_now() {
    return std::string(reinterpret_cast<const char*>(platform::video_memory()), platform::video_bytes);
}

inline void take_shot() {
    shots.push_back(screen_now());
    memory_present();
}

// The memory console, every wait for a key pictured in shots, normal video.
inline void start() {
    platform::memory_console_start();
    shooting_backend = platform::console();
    memory_present = shooting_backend.present;
    shooting_backend.present = take_shot;
    platform::console_use(&shooting_backend);
    shots.clear();
    ui::attr_normal();
}

inline unsigned char shot_char(const std::string& shot, int row, int col) {
    return static_cast<unsigned char>(shot[(row * platform::screen_cols + col) * 2]);
}
inline unsigned char shot_attr(const std::string& shot, int row, int col) {
    return static_cast<unsigned char>(shot[(row * platform::screen_cols + col) * 2 + 1]);
}
inline std::string shot_bytes(const std::string& shot, int row, int col, int count) {
    std::string out;
    for (int c = col; c < col + count; ++c) out += static_cast<char>(shot_char(shot, row, c));
    return out;
}
// True when every cell from col for count cells has the attribute.
inline bool shot_attrs(const std::string& shot, int row, int col, int count, unsigned char attr) {
    for (int c = col; c < col + count; ++c)
        if (shot_attr(shot, row, c) != attr) return false;
    return true;
}

// Fills the screen with a pattern of characters and both attributes, so that a cell written
// or restored wrongly shows.
inline void fill_pattern() {
    for (int row = 0; row < platform::screen_rows; ++row) {
        for (int col = 0; col < platform::screen_cols; ++col) {
            ui::cursor_to(row, col);
            int ch = 'A' + (row * 7 + col) % 26;
            std::uint16_t attr = (row + col) % 3 == 0 ? ui::attr_inverse : ui::attr_plain;
            ui::display_service(static_cast<std::uint16_t>(0x0900 | ch), attr, 1, 0);
        }
    }
}

}  // namespace ui_test
