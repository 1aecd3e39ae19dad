// The estimates view as text: heading when printed, title, what is compared, the lines.
#include "report/estimate_page.h"

#include "report/estimate_line.h"
#include "report/result_rows.h"

namespace report {

std::string stored_text(const char* text) {
    std::string s(text);
    s.resize(s.find_last_not_of(' ') + 1);
    return s;
}

void page_line(const sink& out, const std::string& line) { put(out, line + "\n"); }

void estimate_page(const sink& out, const char* analysis, const char* title, const std::string& compared,
                   const estimate_text& lines) {
    record_section(std::string(analysis) + ":" + compared);  // compared begins with its blank
    heading(out, analysis);
    if (out.printing) date_line(out);
    page_line(out, note_line(stored_text(title)));
    page_line(out, note_line(compared));
    page_line(out, estimate_heading());
    for (const std::string& line : lines) page_line(out, line);
}

}  // namespace report
