// The screen sink: a report written at the cursor through put_char, never wrapping or scrolling.
#include "ui/screen_sink.h"

#include "platform/video.h"
#include "store/date_time_text.h"
#include "ui/screen.h"

namespace ui {
namespace {

int screen_column(const void*) {
    int row = 0, col = 0;
    cursor_get(row, col);
    return col;
}

// Teletype output that never wraps or scrolls: the last column of a row is written in place (the
// cursor stays there, and what follows on that row waits for the line end), and a line end on the
// last row leaves the cursor in its last column, where nothing more is written.
void screen_write(void* to, std::string_view text) {
    report::report_target& target = *static_cast<report::report_target*>(to);
    constexpr int last_col = platform::screen_cols - 1, last_row = platform::screen_rows - 1;
    for (char c : text) {
        int row = 0, col = 0;
        cursor_get(row, col);
        bool held = target.held_row == row && col == last_col;
        if (c == '\n') {
            if (row < last_row) {
                cursor_to(row + 1, 0);
                target.held_row = -1;
            } else {
                cursor_to(last_row, last_col);
                target.held_row = last_row;
            }
            continue;
        }
        if (c == '\r' || held) continue;
        if (col == last_col) {
            put_char_here(static_cast<unsigned char>(c));
            target.held_row = row;
            continue;
        }
        put_char(static_cast<unsigned char>(c));
    }
}

}  // namespace

report::sink screen_sink(report::report_target& target) {
    target.file = nullptr;
    target.failed = false;
    target.held_row = -1;
    store::date_time_now(target.date_time);
    return {screen_write, &target, false, target.date_time, screen_column};
}

}  // namespace ui
