// A view of a results screen as lines of text: a head, shown on every page of the screen, and a
// body, which the screen shows a page at a time and F4 and the command line print whole.
#pragma once
#include <string>
#include <vector>

#include "report/report_sink.h"

namespace report {

struct view_lines {
    std::vector<std::string> head;
    std::vector<std::string> body;
};

// A view printed whole: when printing, the heading of the analysis and the date line first.
void view_report(const sink& out, const char* analysis, const view_lines& view);

}  // namespace report
