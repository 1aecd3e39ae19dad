// A scatter plot of (x, y) points with a fitted straight line, as text lines of code page 437
// bytes: a Y axis with its scale at the left, an X axis with its scale at the bottom.
#pragma once
#include <string>
#include <vector>

#include "platform/glyphs.h"

namespace report {

inline constexpr int plot_lines = 19;         // the whole plot: area, X axis, X scale
inline constexpr int plot_area_lines = 17;    // lines 0-16: the points, y largest on line 0
inline constexpr int plot_axis_column = 10;   // the Y axis; its scale right-aligned in 0-9
inline constexpr int plot_first_column = 11;  // the points in columns 11-79
inline constexpr int plot_last_column = 79;
inline constexpr unsigned char plot_line_mark = glyph::middle_dot;

// Each point an "o", a digit 2 to 9 where that many share a cell, "*" for more; the line
// y = intercept + slope x (when line is true) marked where no point is. The axes run from the
// smallest to the largest value, so that the points fill the area; a value without spread is
// put in the middle of a range of one either side.
std::vector<std::string> scatter_plot(const std::vector<double>& x, const std::vector<double>& y, bool line,
                                      double intercept, double slope);

}  // namespace report
