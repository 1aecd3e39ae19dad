// The estimates view of a results screen as text, and the key texts that lead to and from it.
#pragma once
#include <string>

#include "report/estimate_lines.h"
#include "report/report_sink.h"

namespace biostat {

// Row 24 of a report that has an estimates view.
inline constexpr const char* estimates_offer = "<F8>=Estimates with 95% confidence limits";
inline constexpr const char* estimates_key_bar = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F8>=Report";

// A stored name or title without its trailing blanks.
std::string stored_text(const char* text);

// One line and its end; on the screen a line of the full 80 columns ends by wrapping itself.
void page_line(const report::sink& out, const std::string& line);

// On screen, from row 2: the data set's title, the line that says what is compared, the column
// heading and the lines. Printed, the analysis's own file heading and the date line come first.
void estimate_page(const report::sink& out, const char* analysis, const char* title, const std::string& compared,
                   const report::estimate_text& lines);

}  // namespace biostat
