// Fitting a report line into the width left on its row: the numbers written shorter, longest
// first, then the runs of blanks narrowed; the words stay as they are.
#pragma once
#include <string>
#include <string_view>

namespace report {

// The widest line a report writes: the screen's 80 columns, 0 to 79.
inline constexpr int line_limit = 80;

// The line (no line end) made at most room characters wide if it can be, each step taken only
// while it is too wide: the numbers of ten or more characters, the longest first, in the
// shortest form of the same value ("4999999900000001.0000" to "4999999900000001"); then every
// number, the longest first, so, or else with as many significant digits as fit, down to six
// ("%.6g"); then the runs of two or more blanks inside it narrowed; then the numbers down to one
// digit. A line that fits is left as it is; one that cannot be made to fit comes back as short
// as these steps make it.
std::string fit_line(std::string_view line, int room);

}  // namespace report
