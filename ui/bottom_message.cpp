// The bottom-row message: row 24 saved cell by cell (character and attribute) and put back.
#include "ui/bottom_message.h"

#include <cstdint>

#include "platform/bell.h"
#include "ui/screen.h"

namespace ui {
namespace {

constexpr int bottom_row = 24;

struct saved_row {
    bool shown = false;
    std::uint16_t cells[platform::screen_cols] = {};
};

saved_row saved;

}  // namespace

void bottom_message_show(const char* text) {
    if (!saved.shown) {
        for (int col = 0; col < platform::screen_cols; ++col) {
            cursor_to(bottom_row, col);
            saved.cells[col] = display_service(0x0800, 0, 0, 0).ax;
        }
        saved.shown = true;
    }
    int row = 0, col_was = 0;
    cursor_get(row, col_was);
    // Written cell by cell without the teletype's step, so the last cell never scrolls the screen.
    for (int col = 0; col < platform::screen_cols; ++col) {
        int ch = *text != '\0' ? static_cast<unsigned char>(*text++) : ' ';
        cursor_to(bottom_row, col);
        display_service(platform::register_word(0x09, ch), attr_plain, 1, 0);
    }
    cursor_to(row, col_was);
}

void bottom_message_clear() {
    if (!saved.shown) return;
    int row = 0, col_was = 0;
    cursor_get(row, col_was);
    for (int col = 0; col < platform::screen_cols; ++col) {
        cursor_to(bottom_row, col);
        std::uint16_t pair = saved.cells[col];
        display_service(platform::register_word(0x09, pair & 0xFF), pair >> 8, 1, 0);
    }
    saved.shown = false;
    cursor_to(row, col_was);
}

void key_refused(const char* text) {
    platform::console_bell();
    if (text != nullptr) bottom_message_show(text);
}

}  // namespace ui
