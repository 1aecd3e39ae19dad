// The scatter plot: points counted per cell, the fitted line across columns and rows, the axes
// and their scales.
#include "report/scatter_plot.h"

#include <algorithm>
#include <cmath>

#include "platform/glyphs.h"
#include "report/estimate_line.h"
#include "report/line_text.h"

namespace report {
namespace {

// Draws points and a fitted line as rows of characters. Both axes are scaled to the data, and
// step_of and value_at convert between values and steps on them. Points are first counted per
// cell, then the line is drawn, then the points over it, and the scales last. Rows run downwards
// while y runs upwards, so a row is area_height minus the step.
constexpr int area_width = plot_last_column - plot_first_column;  // steps between first and last column
constexpr int area_height = plot_area_lines - 1;
constexpr char y_axis = static_cast<char>(glyph::box_vertical), y_tick = static_cast<char>(glyph::box_tee_left),
               corner = static_cast<char>(glyph::box_bottom_left), x_axis = static_cast<char>(glyph::box_horizontal),
               x_tick = static_cast<char>(glyph::box_tee_down);

struct axis {
    double low, high;
};

axis axis_of(const std::vector<double>& v) {
    auto [low, high] = std::minmax_element(v.begin(), v.end());
    // Without spread the range would be 0 and step_of would divide by it. A column of 5s gets the
    // axis 4 to 6 and lands on step 34 of 68.
    if (*low == *high) return {*low - 1, *high + 1};
    return {*low, *high};
}

// The step (0 to steps) nearest to v on the axis; outside 0 to steps for a value beyond the axis
// or one that has no place on it (an axis whose range overflows), which the callers leave out.
long step_of(const axis& a, double v, int steps) {
    double step = (v - a.low) / (a.high - a.low) * steps;
    // The range is tested before rounding because lround has no usable result for a huge value,
    // and NaN fails the test too. A step of -0.4 still rounds to 0, while -0.8 rounds to -1 and is
    // left out.
    return step >= -1 && step <= steps + 1 ? std::lround(step) : -1;
}

bool in_area(long row, long column) { return row >= 0 && row <= area_height && column >= 0 && column <= area_width; }
double value_at(const axis& a, int step, int steps) { return a.low + (a.high - a.low) * step / steps; }

}  // namespace

std::vector<std::string> scatter_plot(const std::vector<double>& x, const std::vector<double>& y, bool line,
                                      double intercept, double slope) {
    std::vector<std::string> lines(plot_lines, std::string(plot_last_column + 1, ' '));
    // axis_of dereferences the smallest and largest element, so it must not see an empty vector.
    if (x.empty() || x.size() != y.size()) return lines;
    axis ax = axis_of(x), ay = axis_of(y);
    int counts[plot_area_lines][area_width + 1] = {};
    for (std::size_t i = 0; i < x.size(); ++i) {
        // A value without a place gives step -1, hence row 17 or column -1, which in_area rejects
        // before counts is indexed.
        long row = area_height - step_of(ay, y[i], area_height), column = step_of(ax, x[i], area_width);
        if (in_area(row, column)) ++counts[row][column];
    }
    auto mark_line = [&](long row, long column) {
        if (!in_area(row, column)) return;
        lines[static_cast<std::size_t>(row)][static_cast<std::size_t>(plot_first_column + column)] =
            static_cast<char>(plot_line_mark);
    };
    // Marked by column and then by row: with one pass alone, a steep line would have gaps between
    // columns and a flat one gaps between rows.
    if (line && std::isfinite(intercept) && std::isfinite(slope)) {
        for (int c = 0; c <= area_width; ++c) {
            mark_line(area_height - step_of(ay, intercept + slope * value_at(ax, c, area_width), area_height), c);
        }
        // A flat line is complete after the column pass, and its slope of 0 would be a divisor
        // below.
        for (int r = 0; r <= area_height && slope != 0; ++r) {
            double at = (value_at(ay, area_height - r, area_height) - intercept) / slope;
            mark_line(r, step_of(ax, at, area_width));
        }
    }
    for (int r = 0; r <= area_height; ++r) {
        for (int c = 0; c <= area_width; ++c) {
            int n = counts[r][c];
            if (n > 0)
                lines[static_cast<std::size_t>(r)][static_cast<std::size_t>(plot_first_column + c)] =
                    n == 1   ? 'o'
                    : n <= 9 ? static_cast<char>('0' + n)
                             : '*';
        }
    }
    for (int r = 0; r <= area_height; ++r) {
        bool labelled = r == 0 || r == area_height / 2 || r == area_height;
        std::string& l = lines[static_cast<std::size_t>(r)];
        l[plot_axis_column] = labelled ? y_tick : y_axis;
        if (labelled) put_right(l, estimate_number(value_at(ay, area_height - r, area_height)), plot_axis_column - 1);
    }
    std::string& axis_line = lines[plot_area_lines];
    std::string& scale = lines[plot_area_lines + 1];
    axis_line.replace(plot_axis_column, std::string::npos, std::string(axis_line.size() - plot_axis_column, x_axis));
    axis_line[plot_axis_column] = corner;
    const int middle = area_width / 2;
    for (int step : {0, middle, area_width}) {
        axis_line[static_cast<std::size_t>(plot_first_column + step)] = x_tick;
        std::string text = estimate_number(value_at(ax, step, area_width));
        int size = static_cast<int>(text.size());
        // The first number starts at the first column, the middle one is centred on its tick and
        // the last ends at the plot's edge, so the end numbers stay inside the line.
        int end = step == 0        ? plot_first_column + size - 1
                  : step == middle ? plot_first_column + step + size / 2
                                   : plot_last_column;
        put_right(scale, text, end);
    }
    for (std::string& l : lines) l.resize(l.find_last_not_of(' ') + 1);
    return lines;
}

}  // namespace report
