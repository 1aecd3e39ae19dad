// Text out to a report sink, each line fitted into the line limit, the print heading and the
// date line.
#include "report/report_sink.h"

#include <cstdarg>
#include <string>

#include "report/report_fit.h"
#include "report/report_format.h"

namespace report {

void put(const sink& out, std::string_view text) {
    if (out.column == nullptr) {
        out.write(out.target, text);
        return;
    }
    for (;;) {
        std::size_t end = text.find('\n');
        std::string_view piece = text.substr(0, end);
        int room = line_limit - out.column(out.target);
        if (static_cast<int>(piece.size()) > room && room > 0) {
            out.write(out.target, fit_line(piece, room));
        } else {
            out.write(out.target, piece);
        }
        if (end == std::string_view::npos) return;
        out.write(out.target, "\n");
        text.remove_prefix(end + 1);
    }
}

void format(const sink& out, const char* text_format, ...) {
    va_list args;
    va_start(args, text_format);
    std::string text = format_report(text_format, args);
    va_end(args);
    put(out, text);
}

void heading(const sink& out, const char* analysis) {
    if (out.printing) format(out, "\n\n%s\n\n", analysis);
}

void date_line(const sink& out) { format(out, "%74s\n", out.date_time); }

}  // namespace report
