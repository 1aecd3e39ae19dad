// The estimates view as text: heading when printed, title, what is compared, the lines.
#include "biostat/estimate_page.h"

#include "report/estimate_line.h"

namespace biostat {

// Builds the estimates page line by line, trimming stored names and titles first and sending the
// title, the comparison, the column heading and the estimates through one function that decides
// how a line ends.
std::string stored_text(const char* text) {
    std::string s(text);
    // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, which leaves an
    // empty string.
    s.resize(s.find_last_not_of(' ') + 1);
    return s;
}

void page_line(const report::sink& out, const std::string& line) { report::put(out, line + "\n"); }

void estimate_page(const report::sink& out, const char* analysis, const char* title, const std::string& compared,
                   const report::estimate_text& lines) {
    report::heading(out, analysis);
    if (out.printing) report::date_line(out);
    page_line(out, report::note_line(stored_text(title)));
    page_line(out, report::note_line(compared));
    page_line(out, report::estimate_heading());
    for (const std::string& line : lines) page_line(out, line);
}

}  // namespace biostat
