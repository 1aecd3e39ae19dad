// The screen sink through put_char and the file sink, both with CR LF line ends, and the UTF-8 sink.
#include "shell/report_sinks.h"

#include "platform/cp437.h"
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
    }
}

void utf8_write(void* to, std::string_view text) {
    report_target& target = *static_cast<report_target*>(to);
    for (char c : text) {
        std::string bytes = c == '\n' ? std::string(1, '\n') : platform::utf8_of(platform::cp437_to_unicode(static_cast<std::uint8_t>(c)));
        if (std::fputs(bytes.c_str(), target.file) == EOF) target.failed = true;
    }
}

void screen_write(void*, std::string_view text) {
    for (char c : text) {
        if (c == '\n') ui::put_char('\r');
        ui::put_char(static_cast<unsigned char>(c));
    }
}

}  // namespace

report::sink screen_sink(report_target& target) {
    target.file = nullptr;
    target.failed = false;
    date_time_now(target.date_time);
    return {screen_write, &target, false, target.date_time};
}

report::sink file_sink(report_target& target, std::FILE* file) {
    target.file = file;
    target.failed = false;
    date_time_now(target.date_time);
    return {file_write, &target, true, target.date_time};
}

report::sink utf8_sink(report_target& target, std::FILE* file) {
    target.file = file;
    target.failed = false;
    date_time_now(target.date_time);
    return {utf8_write, &target, true, target.date_time};
}

}  // namespace shell
