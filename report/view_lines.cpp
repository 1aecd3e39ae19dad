// view_report: the head and the body of a view, after the analysis's heading when printed.
#include "report/view_lines.h"

#include "report/estimate_page.h"

namespace report {

void view_report(const sink& out, const char* analysis, const view_lines& view) {
    heading(out, analysis);
    if (out.printing) date_line(out);
    for (const std::string& line : view.head) page_line(out, line);
    for (const std::string& line : view.body) page_line(out, line);
}

}  // namespace report
