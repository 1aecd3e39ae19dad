// Curves in the unit square (0 to 1 on both axes) as text lines of code page 437 bytes: ROC
// curves, calibration or Lorenz curves. The Y axis with its scale at the left, the X axis with its
// scale below, the diagonal y = x dotted, each curve drawn in its own mark along the straight
// lines between its points, and a legend beside the area.
#pragma once
#include <string>
#include <vector>

#include "platform/glyphs.h"

namespace report {

inline constexpr int curve_plot_lines = 21;      // the Y label, the area, the X axis, scale, label
inline constexpr int curve_area_first_line = 1;  // the area: lines 1-17, y = 1 on line 1
inline constexpr int curve_area_lines = 17;      // 16 steps of 1/16
inline constexpr int curve_axis_column = 6;      // the Y axis; its scale right-aligned in 0-5
inline constexpr int curve_first_column = 7;     // the area: columns 7-55, x = 0 in column 7
inline constexpr int curve_area_steps = 48;      // 48 steps of 1/48 across
inline constexpr int curve_legend_column = 59;   // the legend, one line each from line 1
inline constexpr char curve_shared_mark = '*';   // where curves of different marks meet
inline constexpr unsigned char curve_diagonal_mark = glyph::middle_dot;

struct plot_curve {
    std::vector<double> x, y;  // the points in order (values outside 0 to 1 are left out)
    char mark;
};

// The lines, each without trailing blanks; the legend lines (at most 16, each cut at column 79)
// from line 1 on.
std::vector<std::string> curve_plot(const std::vector<plot_curve>& curves, const std::string& x_label,
                                    const std::string& y_label, const std::vector<std::string>& legend);

}  // namespace report
