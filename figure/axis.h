// Axes: round ticks covering a range (1, 2, 2.5 or 5 times a power of ten on a linear axis; 1, 2
// and 5 in each decade on a log axis, or the decades alone, or every second or third of them, when
// those would be too many), their labels, where a value falls along the axis, and the axis drawn
// on a canvas with its labels.
#pragma once
#include <string>
#include <vector>

#include "figure/canvas.h"
#include "figure/style.h"

namespace figure {

struct axis {
    double lower = 0, upper = 1;  // the ends: the first and last tick unless set otherwise
    bool log = false;
    std::vector<double> ticks;
    std::vector<std::string> labels;  // one a tick
};

// An axis whose ticks are round numbers, the first at or below low and the last at or above high,
// at most most_ticks of them. A range of one value is widened round it.
axis linear_axis(double low, double high, int most_ticks = 7);
// The same on a log scale for positive low <= high.
axis log_axis(double low, double high);
// An axis with the given ticks (and labels made for them) running from lower to upper.
axis fixed_axis(double lower, double upper, std::vector<double> ticks, bool log);

// Where value falls along the axis: 0 at its lower end, 1 at its upper end (beyond them outside
// 0 to 1; NaN for a value <= 0 on a log axis).
double axis_fraction(const axis& a, double value);
// The position in mm of value on an axis drawn from position from (lower end) to to (upper end).
inline double axis_position(const axis& a, double value, double from, double to) {
    return from + axis_fraction(a, value) * (to - from);
}

// The label of a tick: as many decimals as the ticks' spacing needs, no "-0".
std::string tick_label(double value, int decimals);

// The widest of an axis's labels in mm, at a text size in points.
double widest_label(const axis& a, double size_pt);

// A horizontal axis at height y from x_from (lower end) to x_to: its line, ticks downwards and the
// tick labels under them in size_pt; returns the height in mm it takes below y.
double draw_horizontal_axis(canvas& c, const axis& a, double x_from, double x_to, double y, double size_pt);
// A vertical axis at x from y_from (lower end) to y_to: its line, ticks to the left and the labels
// right-aligned beside them; returns the width in mm it takes left of x.
double draw_vertical_axis(canvas& c, const axis& a, double y_from, double y_to, double x, double size_pt);
// The room those take: below a horizontal axis, and left of a vertical one.
double horizontal_axis_depth(double size_pt);
double vertical_axis_width(const axis& a, double size_pt);

}  // namespace figure
