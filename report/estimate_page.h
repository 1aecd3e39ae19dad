// The estimates view of a results screen as text: the page of estimate lines under its title.
#pragma once
#include <string>

#include "report/estimate_lines.h"
#include "report/report_sink.h"

namespace report {

// A stored name or title without its trailing blanks.
std::string stored_text(const char* text);

// One line and its end; on the screen a line of the full 80 columns ends by wrapping itself.
void page_line(const sink& out, const std::string& line);

// On screen, from row 2: the data set's title, the line that says what is compared, the column
// heading and the lines. Printed, the analysis's own file heading and the date line come first.
void estimate_page(const sink& out, const char* analysis, const char* title, const std::string& compared,
                   const estimate_text& lines);

}  // namespace report
