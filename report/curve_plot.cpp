// The plot of curves in the unit square: the segments between a curve's points marked cell by
// cell, the diagonal where no curve is, the axes with their scales and the legend.
#include "report/curve_plot.h"

#include <algorithm>
#include <cmath>

namespace report {
namespace {

// Draws curves as text in two stages: each curve is marked into a grid of characters where 0 means
// empty, then the grid is copied into blank 80-column lines and the axes, scales, labels and
// legend are laid around it. Rows count downwards from y = 1, so y is flipped when a point becomes
// a cell. The lines keep their full width until the end because the drawing code writes at fixed
// columns; trailing blanks are cut last.
constexpr int area_height = curve_area_lines - 1;  // steps up the area
constexpr int tick_every_line = area_height / 4;   // y = 0, 0.25, 0.5, 0.75, 1
// 48 / 4 = 12 columns. The steps must divide by 4 without remainder, or the last tick would miss
// the end of the axis.
constexpr int tick_every_column = curve_area_steps / 4;
constexpr const char* scale_texts[] = {"0", "0.25", "0.5", "0.75", "1"};

struct area {
    char cells[curve_area_lines][curve_area_steps + 1] = {};
};

bool in_unit(double v) { return v >= 0 && v <= 1; }

void mark_cell(area& a, long row, long column, char mark) {
    if (row < 0 || row > area_height || column < 0 || column > curve_area_steps) return;
    char& cell = a.cells[row][column];
    // A curve crossing itself keeps its own mark; a second mark turns the cell into the shared
    // one, which later curves leave as it is.
    cell = cell == 0 || cell == mark ? mark : curve_shared_mark;
}

// The cells from one point to the next: sampled at least twice per cell crossed, so that the
// marks join up.
void mark_segment(area& a, double x0, double y0, double x1, double y1, char mark) {
    // Cell positions stay fractional until each sample is rounded: x = 0.5, y = 0.25 gives column
    // 24, row 12.
    double c0 = x0 * curve_area_steps, r0 = (1 - y0) * area_height;
    double c1 = x1 * curve_area_steps, r1 = (1 - y1) * area_height;
    // The + 1 keeps the divisor below above 0 when both ends coincide; a segment 3 columns long
    // gets 7 steps.
    int samples = 2 * static_cast<int>(std::ceil(std::max(std::fabs(c1 - c0), std::fabs(r1 - r0)))) + 1;
    for (int k = 0; k <= samples; ++k) {
        double t = static_cast<double>(k) / samples;
        mark_cell(a, std::lround(r0 + t * (r1 - r0)), std::lround(c0 + t * (c1 - c0)), mark);
    }
}

void mark_curve(area& a, const plot_curve& curve) {
    std::size_t n = std::min(curve.x.size(), curve.y.size());
    bool have_last = false;
    double last_x = 0, last_y = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double x = curve.x[i], y = curve.y[i];
        // A point left out does not break the curve: the next valid point is joined to the last
        // valid one. The first valid point is drawn as a segment of no length, so a curve of one
        // point still shows.
        if (!in_unit(x) || !in_unit(y)) continue;  // NaN fails both
        if (have_last) mark_segment(a, last_x, last_y, x, y, curve.mark);
        else mark_segment(a, x, y, x, y, curve.mark);
        have_last = true;
        last_x = x;
        last_y = y;
    }
}

// Overwrites in place and never changes the line's length: text past the right end is cut, and a
// negative column becomes 0.
void put_at(std::string& line, int column, const std::string& text) {
    if (column < 0) column = 0;
    std::size_t at = static_cast<std::size_t>(column);
    if (at >= line.size()) return;
    line.replace(at, std::min(text.size(), line.size() - at), text.substr(0, line.size() - at));
}

}  // namespace

std::vector<std::string> curve_plot(const std::vector<plot_curve>& curves, const std::string& x_label,
                                    const std::string& y_label, const std::vector<std::string>& legend) {
    std::vector<std::string> lines(curve_plot_lines, std::string(80, ' '));
    area a;
    for (const plot_curve& curve : curves) mark_curve(a, curve);
    put_at(lines[0], 0, y_label);
    for (int r = 0; r <= area_height; ++r) {
        std::string& line = lines[static_cast<std::size_t>(curve_area_first_line + r)];
        for (int c = 0; c <= curve_area_steps; ++c) {
            char mark = a.cells[r][c];
            // The diagonal y = x: the cell of each column, and of each line, that it passes.
            bool diagonal = std::lround((1.0 - static_cast<double>(c) / curve_area_steps) * area_height) == r ||
                            std::lround((1.0 - static_cast<double>(r) / area_height) * curve_area_steps) == c;
            if (mark != 0) line[static_cast<std::size_t>(curve_first_column + c)] = mark;
            else if (diagonal)
                line[static_cast<std::size_t>(curve_first_column + c)] = static_cast<char>(curve_diagonal_mark);
        }
        bool ticked = r % tick_every_line == 0;
        line[curve_axis_column] = static_cast<char>(ticked ? glyph::box_tee_left : glyph::box_vertical);
        if (ticked) {
            // Row 0 takes entry 4, "1", and row 16 takes entry 0, "0".
            std::string text = scale_texts[4 - r / tick_every_line];
            put_at(line, curve_axis_column - static_cast<int>(text.size()), text);
        }
    }
    std::string& axis = lines[curve_area_first_line + curve_area_lines];
    axis[curve_axis_column] = static_cast<char>(glyph::box_bottom_left);
    for (int c = 0; c <= curve_area_steps; ++c)
        axis[static_cast<std::size_t>(curve_first_column + c)] =
            static_cast<char>(c % tick_every_column == 0 ? glyph::box_tee_down : glyph::box_horizontal);
    std::string& scale = lines[curve_area_first_line + curve_area_lines + 1];
    for (int k = 0; k <= 4; ++k) {
        std::string text = scale_texts[k];
        int centre = curve_first_column + k * tick_every_column;
        // The end labels stay within the area, the others are centred: "0.25" has its centre at
        // column 19 and starts at 17.
        int start = k == 0   ? centre
                    : k == 4 ? centre + 1 - static_cast<int>(text.size())
                             : centre - static_cast<int>(text.size()) / 2;
        put_at(scale, start, text);
    }
    int middle = curve_first_column + curve_area_steps / 2;
    put_at(lines[curve_plot_lines - 1], middle - static_cast<int>(x_label.size()) / 2, x_label);
    for (std::size_t k = 0; k < legend.size() && k < static_cast<std::size_t>(area_height); ++k)
        put_at(lines[curve_area_first_line + k], curve_legend_column, legend[k]);
    // On a blank line the search gives npos, and npos + 1 wraps to 0, so the line becomes empty.
    for (std::string& line : lines) line.resize(line.find_last_not_of(' ') + 1);
    return lines;
}

}  // namespace report
