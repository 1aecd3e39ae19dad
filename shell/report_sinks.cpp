// The screen sink through put_char, the file sink in UTF-8 with CR LF line ends, and the UTF-8
// stream sink with line feeds.
#include "shell/report_sinks.h"

#include <string>

#include "platform/cp437.h"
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
    // Every byte but the line end as the character the screen shows for it: a name or a title
    // holding control bytes (an escape sequence, say) reaches the file and the printer as the
    // glyphs of code page 437, never as a command to whatever shows the file.
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (char c : text) {
        target.column = c == '\n' ? 0 : target.column + 1;
        if (c == '\n') {
            out += "\r\n";
        } else {
            out += platform::utf8_of(platform::cp437_to_unicode(static_cast<unsigned char>(c)));
        }
    }
    if (std::fwrite(out.data(), 1, out.size(), target.file) != out.size()) target.failed = true;
}

void utf8_write(void* to, std::string_view text) {
    report_target& target = *static_cast<report_target*>(to);
    for (char c : text) {
        std::string bytes = c == '\n' ? std::string(1, '\n')
                                      : platform::utf8_of(platform::cp437_to_unicode(static_cast<std::uint8_t>(c)));
        if (std::fputs(bytes.c_str(), target.file) == EOF) target.failed = true;
        target.column = c == '\n' ? 0 : target.column + 1;
    }
}

int file_column(const void* to) { return static_cast<const report_target*>(to)->column; }

int screen_column(const void*) {
    int row = 0, col = 0;
    ui::cursor_get(row, col);
    return col;
}

// Teletype output that never wraps or scrolls: the last column of a row is written in place (the
// cursor stays there, and what follows on that row waits for the line end), and a line end on the
// last row leaves the cursor in its last column, where nothing more is written.
void screen_write(void* to, std::string_view text) {
    report_target& target = *static_cast<report_target*>(to);
    constexpr int last_col = platform::screen_cols - 1, last_row = platform::screen_rows - 1;
    for (char c : text) {
        int row = 0, col = 0;
        ui::cursor_get(row, col);
        bool held = target.held_row == row && col == last_col;
        if (c == '\n') {
            if (row < last_row) {
                ui::cursor_to(row + 1, 0);
                target.held_row = -1;
            } else {
                ui::cursor_to(last_row, last_col);
                target.held_row = last_row;
            }
            continue;
        }
        if (c == '\r' || held) continue;
        if (col == last_col) {
            ui::put_char_here(static_cast<unsigned char>(c));
            target.held_row = row;
            continue;
        }
        ui::put_char(static_cast<unsigned char>(c));
    }
}

}  // namespace

report::sink screen_sink(report_target& target) {
    target.file = nullptr;
    target.failed = false;
    target.held_row = -1;
    date_time_now(target.date_time);
    return {screen_write, &target, false, target.date_time, screen_column};
}

// A sink that prints to an open file through write, its lines counted for fitting.
static report::sink printing_sink(report_target& target, std::FILE* file, void (*write)(void*, std::string_view)) {
    target.file = file;
    target.failed = false;
    date_time_now(target.date_time);
    target.column = 0;
    return {write, &target, true, target.date_time, file_column};
}

report::sink file_sink(report_target& target, std::FILE* file) { return printing_sink(target, file, file_write); }

report::sink utf8_sink(report_target& target, std::FILE* file) { return printing_sink(target, file, utf8_write); }

}  // namespace shell
