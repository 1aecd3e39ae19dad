// The step plot: the scale, the curves and ticks on the area, the axes and the line of marks.
#include "report/step_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/glyphs.h"
#include "report/line_text.h"

namespace report {
namespace {

// Draws step curves on a character grid with a rounded x scale. step_plot finds the largest x
// among the curves drawn, step_scale_of turns it into a scale, and step_column and step_line map
// points to cells. put_cell has no bounds check and relies on those two clamping their input onto
// the area. Where marks share a cell the later one shows, so the ticks wait until all the curves
// are drawn.
constexpr int area_width = step_last_column - step_first_column;  // steps between first and last column
constexpr int area_height = step_area_lines - 1;
constexpr int most_steps = 8;

std::string scale_number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

void put_cell(std::vector<std::string>& lines, int line, int column, char mark) {
    lines[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)] = mark;
}

void draw_curve(std::vector<std::string>& lines, const step_scale& scale, const step_curve& curve, char mark) {
    const std::vector<step_point>& c = curve.corners;
    for (std::size_t i = 0; i < c.size(); ++i) {
        int from = step_column(scale, c[i].x), line = step_line(c[i].y);
        int to = i + 1 < c.size() ? step_column(scale, c[i + 1].x) : from;
        // Corners must run from left to right; if the next x were further left this loop would
        // draw nothing.
        for (int col = from; col <= to; ++col) put_cell(lines, line, col, mark);
        if (i + 1 == c.size()) break;
        int next = step_line(c[i + 1].y);
        // The vertical part is drawn in the column of the next corner, and min and max let it go
        // up as well as down.
        for (int l = std::min(line, next); l <= std::max(line, next); ++l) put_cell(lines, l, to, mark);
    }
}

// The marks named, two blanks between them, on one line under the x scale: from the plot's first
// column when they fit from there, else from further left (five names of 10 characters and the
// tick fit in the 80 columns).
std::string legend_of(const std::vector<step_curve>& curves, int drawn) {
    std::string line;
    bool ticks = false;
    for (int k = 0; k < drawn; ++k) {
        const step_curve& curve = curves[static_cast<std::size_t>(k)];
        line += std::string(line.empty() ? "" : "  ") + step_marks[k] + " " + curve.name;
        ticks = ticks || !curve.ticks.empty();
    }
    if (ticks) line += std::string(line.empty() ? "" : "  ") + step_tick + " censored";
    // Starts at column 6 while the text then ends within 80 columns: 70 characters start there, 76
    // start at 4, and 80 or more at 0.
    int start = std::max(0, std::min(step_first_column, step_last_column + 2 - static_cast<int>(line.size())));
    return std::string(static_cast<std::size_t>(start), ' ') + line;
}

}  // namespace

step_scale step_scale_of(double largest) {
    // Written as a negation so that NaN is caught too; the default scale of 0 to 1 keeps
    // step_column from dividing by 0.
    if (!(largest > 0) || !std::isfinite(largest)) return {};
    // For a largest x of 37, least is 4.625 and power is 1; 1, 2 and 2.5 are too small, so the
    // step is 5. Then 37 / 5 rounds up to 8 steps and top is 40.
    double least = largest / most_steps;
    double power = std::pow(10.0, std::floor(std::log10(least)));
    step_scale scale;
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        scale.step = factor * power;
        // The small allowance accepts a step that falls short of least by rounding error alone.
        // Factor 10 ends the search at the latest.
        if (scale.step >= least * (1 - 1e-12)) break;
    }
    // The same allowance keeps an exact multiple from gaining an empty step at the end.
    double steps = std::ceil(largest / scale.step * (1 - 1e-12));
    scale.top = std::max(1.0, steps) * scale.step;
    return scale;
}

int step_column(const step_scale& scale, double x) {
    double at = std::clamp(x / scale.top, 0.0, 1.0) * area_width;
    return step_first_column + static_cast<int>(std::lround(at));
}

int step_line(double y) { return static_cast<int>(std::lround((1 - std::clamp(y, 0.0, 1.0)) * area_height)); }

std::vector<std::string> step_plot(const std::vector<step_curve>& curves) {
    int drawn = std::min(static_cast<int>(curves.size()), step_curve_limit);
    double largest = 0;
    for (int k = 0; k < drawn; ++k) {
        for (const step_point& p : curves[static_cast<std::size_t>(k)].corners) largest = std::max(largest, p.x);
        // Ticks count too, or a censoring after the last corner would be clamped onto the edge.
        for (const step_point& p : curves[static_cast<std::size_t>(k)].ticks) largest = std::max(largest, p.x);
    }
    step_scale scale = step_scale_of(largest);
    std::vector<std::string> lines(step_area_lines + 2, std::string(step_last_column + 2, ' '));
    for (int k = 0; k < drawn; ++k) draw_curve(lines, scale, curves[static_cast<std::size_t>(k)], step_marks[k]);
    for (int k = 0; k < drawn; ++k)
        for (const step_point& p : curves[static_cast<std::size_t>(k)].ticks)
            put_cell(lines, step_line(p.y), step_column(scale, p.x), step_tick);

    const char* y_scale[] = {"1.00", "0.75", "0.50", "0.25", "0.00"};
    for (int l = 0; l <= area_height; ++l) {
        bool labelled = l % (area_height / 4) == 0;
        std::string& line = lines[static_cast<std::size_t>(l)];
        line[step_axis_column] = static_cast<char>(labelled ? glyph::box_tee_left : glyph::box_vertical);
        if (labelled) put_right(line, y_scale[l / (area_height / 4)], step_axis_column - 1);
    }
    std::string& axis = lines[step_area_lines];
    std::string& numbers = lines[step_area_lines + 1];
    axis[step_axis_column] = static_cast<char>(glyph::box_bottom_left);
    for (int col = step_first_column; col <= step_last_column; ++col)
        axis[static_cast<std::size_t>(col)] = static_cast<char>(glyph::box_horizontal);
    int steps = static_cast<int>(std::lround(scale.top / scale.step));
    for (int k = 0; k <= steps; ++k) {
        double x = k == steps ? scale.top : k * scale.step;
        int col = step_column(scale, x);
        axis[static_cast<std::size_t>(col)] = static_cast<char>(glyph::box_tee_down);
        std::string text = scale_number(x);
        int size = static_cast<int>(text.size());
        put_right(numbers, text, std::min(col + size / 2, step_last_column + 1));
    }
    lines.push_back(legend_of(curves, drawn));
    for (std::string& line : lines) line.resize(line.find_last_not_of(' ') + 1);
    return lines;
}

}  // namespace report
