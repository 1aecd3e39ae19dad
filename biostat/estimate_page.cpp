// The estimates view as text: heading when printed, title, what is compared, the lines.
#include "biostat/estimate_page.h"

#include "biostat/engine/estimate_line.h"

namespace biostat {

std::string stored_text(const char* text) {
    std::string s(text);
    s.resize(s.find_last_not_of(' ') + 1);
    return s;
}

void estimate_page(const report::sink& out, const char* analysis, const char* title, const std::string& compared,
                   const engine::estimate_text& lines) {
    report::heading(out, analysis);
    if (out.printing) report::date_line(out);
    report::put(out, engine::note_line(stored_text(title)) + "\n");
    report::put(out, engine::note_line(compared) + "\n");
    report::put(out, engine::estimate_heading() + "\n");
    for (const std::string& line : lines) report::put(out, line + "\n");
}

}  // namespace biostat
