// The report stream's two sides: the screen through put_char, or an open file.
#include "shell/report_stream.h"

#include <cstdarg>
#include <string>

#include "shell/file_fault.h"
#include "shell/date_time_text.h"
#include "shell/report_format.h"
#include "ui/key_bar.h"
#include "ui/screen.h"

namespace shell {
namespace {

// Sends report text to one of two places, chosen by this pointer: the open file it names, or the
// screen while it is null. Formatted text, headings and date lines all end in report_write, which
// makes the choice anew for each piece. A print run calls report_to_file, writes its reports, and
// then calls report_to_screen; the file is not closed here.
std::FILE* target = nullptr;
bool failed = false;

void file_write(std::string_view text) {
    if (file_fault_step()) {  // a full disk, as tests make it
        failed = true;
        return;
    }
    for (char c : text) {
        // The CR must precede its line feed, which the next line writes like other characters.
        if (c == '\n' && std::fputc('\r', target) == EOF) failed = true;
        if (std::fputc(static_cast<unsigned char>(c), target) == EOF) failed = true;
    }
}

void screen_write(std::string_view text) {
    for (char c : text) {
        if (c == '\n') ui::put_char('\r');
        ui::put_char(static_cast<unsigned char>(c));
    }
}

}  // namespace

void report_write(std::string_view text) {
    if (target != nullptr) {
        file_write(text);
    } else {
        screen_write(text);
    }
}

void report_printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = format_report(format, args);
    va_end(args);
    report_write(text);
}

bool report_on_screen() { return target == nullptr; }

void report_heading(const char* analysis, const char* key_hints, const char* title) {
    if (report_on_screen()) {
        ui::key_bar(key_hints, title);
        ui::cursor_to(2, 0);
    } else {
        report_printf("\n\n%s\n\n", analysis);
    }
}

void report_date_line() {
    char text[date_time_length + 2];
    date_time_now(text);
    // The line end replaces the NUL after the 24 characters of text, so the width of 75 counts it:
    // 50 blanks + 24 + 1.
    text[date_time_length] = '\n';
    text[date_time_length + 1] = '\0';
    report_printf("%75s", text);
}

void report_to_file(std::FILE* file) {
    target = file;
    // The flag is cleared only here, so report_failed() still answers for the last file after the
    // stream is back on the screen.
    failed = false;
}

void report_to_screen() { target = nullptr; }

bool report_failed() { return failed; }

}  // namespace shell
