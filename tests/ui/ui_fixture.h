// Screen test support for the toolkit: the shared memory console with pictures (screen_test),
// and a patterned screen to open boxes over.
#pragma once
#include <cstdint>

#include "platform/video.h"
#include "tests/support/screen_shots.h"
#include "ui/screen.h"

namespace ui_test {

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
