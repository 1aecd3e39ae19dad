// Formatted text out to a report sink, the print heading and the date line.
#include "report/report_sink.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace report {

void put(const sink& out, std::string_view text) { out.write(out.target, text); }

void format(const sink& out, const char* text_format, ...) {
    va_list args;
    va_start(args, text_format);
    va_list again;
    va_copy(again, args);
    int length = std::vsnprintf(nullptr, 0, text_format, args);
    va_end(args);
    if (length > 0) {
        std::vector<char> text(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), text_format, again);
        put(out, std::string_view(text.data(), static_cast<std::size_t>(length)));
    }
    va_end(again);
}

void heading(const sink& out, const char* analysis) {
    if (out.printing) format(out, "\n\n%s\n\n", analysis);
}

void date_line(const sink& out) { format(out, "%74s\n", out.date_time); }

}  // namespace report
