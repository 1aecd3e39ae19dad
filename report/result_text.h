// The records of the pooled views laid out as estimate lines (report/estimate_line.h):
// the label in columns 1 to 38, the estimate to 48, the limits to 60 and 74, a test's P at 51.
#pragma once
#include <string>
#include <vector>

#include "report/pooled_lines.h"

namespace report {

// One or two lines a record: a test with words gets them on a line of its own below.
std::vector<std::string> result_texts(const result_lines& lines);

// The label in columns 1 to 38, then the words from column 39 (where the estimate would be).
std::string words_text(const std::string& label, const std::string& words);

// " Test of overall effect z = 2.345" (" t = 2.345 on 4 df" when df > 0) with its P from column 51.
std::string overall_test_text(double statistic, double p, int df = 0);

// A test line with its label and the statistic in it, "<label> Q = 3.456 on 2 df", its P from column 51.
std::string named_test_text(const std::string& label, const char* statistic, double value, int df, double p);

}  // namespace report
