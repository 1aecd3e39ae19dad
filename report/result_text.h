// The records of the pooled views laid out as estimate lines (report/estimate_line.h):
// the label in columns 1 to 38, the estimate to 48, the limits to 60 and 74, a test's P at 51.
#pragma once
#include <string>
#include <vector>

#include "report/pooled_lines.h"

namespace report {

// One or two lines a record: a test with words gets them on a line of its own below.
std::vector<std::string> result_texts(const result_lines& lines);

}  // namespace report
