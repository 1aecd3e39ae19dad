// Step curves (survival curves, say) as a plot of text lines of code page 437 bytes: y from 0 to 1
// up the axis at the left, x from 0 to a round top along the axis at the bottom with its scale,
// one mark per curve, a tick where a curve has a censoring, and the marks named under the plot.
#pragma once
#include <string>
#include <vector>

namespace report {

inline constexpr int step_area_lines = 17;   // lines 0-16: y = 1 on line 0 down to 0 on line 16
inline constexpr int step_plot_lines = 20;   // the area, the x axis, its scale, the names of the marks
inline constexpr int step_axis_column = 5;   // the y axis; its scale right-aligned in 0-4
inline constexpr int step_first_column = 6;  // x = 0
inline constexpr int step_last_column = 78;  // x = the top of the scale
inline constexpr int step_curve_limit = 5;
inline constexpr char step_marks[step_curve_limit] = {'*', 'o', 'x', '#', '%'};  // curve k's mark
inline constexpr char step_tick = '+';

struct step_point {
    double x, y;
};

struct step_curve {
    std::string name;  // in the line of marks under the plot
    // Left to right: the curve is at a corner's y from its x to the next corner's x, where it steps
    // to the next corner's y; the last corner ends it.
    std::vector<step_point> corners;
    std::vector<step_point> ticks;  // censorings: on the curve at x
};

// The x scale: from 0 to top in steps of step (1, 2, 2.5 or 5 times a power of ten, at most 8
// steps), top the first step at or above the largest x (1 when that is not above 0).
struct step_scale {
    double top = 1, step = 0.25;
};
step_scale step_scale_of(double largest);

// The column of x and the line of y on the plot (x clamped to the scale, y to 0 to 1).
int step_column(const step_scale& scale, double x);
int step_line(double y);

// The 20 lines of the plot, trailing blanks cut: the area (the curves in order, later ones over
// earlier ones, the ticks over them all), the x axis, its scale, and the line naming the marks
// ("+ censored" among them when there is a tick). At most step_curve_limit curves are drawn.
std::vector<std::string> step_plot(const std::vector<step_curve>& curves);

}  // namespace report
