// The file sink in UTF-8 with CR LF line ends, and the UTF-8 stream sink with line feeds.
#include "report/report_sinks.h"

#include <string>

#include "platform/cp437.h"
#include "store/file_fault.h"

namespace report {
namespace {

void file_write(void* to, std::string_view text) {
    report_target& target = *static_cast<report_target*>(to);
    if (store::file_fault_step()) {  // a full disk, as tests make it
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

}  // namespace

// A sink that prints to an open file through write, its lines counted for fitting.
static report::sink printing_sink(report_target& target, std::FILE* file, void (*write)(void*, std::string_view)) {
    target.file = file;
    target.failed = false;
    store::date_time_now(target.date_time);
    target.column = 0;
    return {write, &target, true, target.date_time, file_column};
}

report::sink file_sink(report_target& target, std::FILE* file) { return printing_sink(target, file, file_write); }

report::sink utf8_sink(report_target& target, std::FILE* file) { return printing_sink(target, file, utf8_write); }

}  // namespace report
