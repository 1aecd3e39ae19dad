// The estimate and test lines of a report as data: while a result_capture lives, every estimate
// line and test line made on its thread is also recorded with its numbers in full precision, for
// `corvale report --csv` (results that go into R or a spreadsheet without parsing the text).
#pragma once
#include <string>
#include <vector>

#include "stats/estimates.h"

namespace report {

// A line's numbers; NaN where the line has none.
struct result_row {
    std::string section;  // the analysis and what it compares, as the page says it
    std::string label;
    double estimate, lower, upper, statistic, df, p;
};

class result_capture {
public:
    result_capture();
    ~result_capture();
    result_capture(const result_capture&) = delete;
    result_capture& operator=(const result_capture&) = delete;

    std::vector<result_row> rows;
    std::size_t named = 0;  // the rows before this one have their section
};

// Called by the line functions of estimate_line.h, and by the pages that show them: a page's lines
// are made before the page is written, so record_section names the rows recorded since the last
// section was named.
void record_estimate(const std::string& label, const stats::interval& v);
void record_test(const std::string& label, const stats::test_result& t);
void record_section(const std::string& section);

// The rows as CSV: "section,label,estimate,lower,upper,statistic,df,p", then one row per line,
// numbers in full precision ("%.17g"), empty cells where a line has none; names as UTF-8.
std::string results_csv(const std::vector<result_row>& rows);

}  // namespace report
