// Formatted text out to a report sink, the print heading and the date line.
#include "report/report_sink.h"

#include <cstdarg>
#include <string>

#include "report/report_format.h"

namespace report {

void put(const sink& out, std::string_view text) { out.write(out.target, text); }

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
