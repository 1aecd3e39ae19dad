// The screen sink through put_char and the file sink, both with CR LF line ends.
#include "shell/report_sinks.h"

#include "platform/video.h"
#include "shell/file_fault.h"
#include "ui/screen.h"

namespace shell {
namespace {

void file_write(void* to, std::string_view text) {
    report_target& target = *static_cast<report_target*>(to);
    if (file_fault_step()) {  // a full disk, as tests make it
        target.failed = true;
        return;
    }
    for (char c : text) {
        if (c == '\n' && std::fputc('\r', target.file) == EOF) target.failed = true;
        if (std::fputc(static_cast<unsigned char>(c), target.file) == EOF) target.failed = true;
        target.column = c == '\n' ? 0 : target.column + 1;
    }
}

int file_column(const void* to) { return static_cast<const report_target*>(to)->column; }

int screen_column(const void*) {
    int row = 0, col = 0;
    ui::cursor_get(row, col);
    return col;
}

// Teletype output, less what would wrap or scroll: a character in the last column (the cursor
// would go on to the next row), and a line end on the last row with what follows it (the cursor
// is left in the last column, where nothing is written).
void screen_write(void*, std::string_view text) {
    for (char c : text) {
        int row = 0, col = 0;
        ui::cursor_get(row, col);
        if (c == '\n') {
            ui::cursor_to(row, platform::screen_cols - 1);
            if (row < platform::screen_rows - 1) ui::cursor_to(row + 1, 0);
            continue;
        }
        // The last row full: what follows its line end is dropped with it.
        if (c == '\r' || col >= platform::screen_cols - 1) continue;
        ui::put_char(static_cast<unsigned char>(c));
    }
}

}  // namespace

report::sink screen_sink(report_target& target) {
    target.file = nullptr;
    target.failed = false;
    date_time_now(target.date_time);
    return {screen_write, &target, false, target.date_time, screen_column};
}

report::sink file_sink(report_target& target, std::FILE* file) {
    target.file = file;
    target.failed = false;
    date_time_now(target.date_time);
    target.column = 0;
    return {file_write, &target, true, target.date_time, file_column};
}

}  // namespace shell
