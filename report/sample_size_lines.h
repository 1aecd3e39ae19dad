// The result lines of a sample-size calculator, each " <label>" in columns 1 to 38 and the value
// from column 40 (the 40th character).
#pragma once

#include "store/sample_size_form.h"

namespace report {

inline constexpr int max_result_lines = 5;
inline constexpr int result_line_size = 81;

// Returns how many lines were written. Where a dropout enlarged the patients needed, a last line
// gives the total before it.
int sample_size_result_lines(store::calculator c, const stats::sample_size_result& r,
                             char lines[max_result_lines][result_line_size]);

}  // namespace report
