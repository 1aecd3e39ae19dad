// funnel_plot: the frame of the plot from the studies, and its lines drawn cell by cell.
#include "report/funnel_plot.h"
#include "platform/glyphs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "report/forest_plot.h"

namespace report {
namespace {

// Draws a funnel plot on a grid of 80-character lines and returns one of them. The frame comes
// first: it fixes the largest SE and the range of effects, and funnel_column and funnel_line_of
// then turn an effect and its SE into a cell. Axes, funnel, filled studies and studies are written
// in that order, so that a later sign covers an earlier one in the same cell. No grid is kept
// between calls: each line asked for costs a whole drawing.
constexpr char vertical = static_cast<char>(glyph::box_vertical);
constexpr char rule_char = static_cast<char>(glyph::box_horizontal);
constexpr char left_tick = static_cast<char>(glyph::box_tee_left);
constexpr char down_tick = static_cast<char>(glyph::box_tee_down);
constexpr char corner = static_cast<char>(glyph::box_bottom_left);
constexpr int axis_col = funnel_left - 1;

using grid = std::vector<std::string>;

// Three significant digits. Adding up tick steps can leave something like 1e-17 where 0 is meant,
// and a rounded-up negative can be -0; both are printed as a plain 0.
std::string number_text(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", std::fabs(v) < 1e-12 ? 0.0 : v);
    return text;
}

// Cells outside columns 0 to 79 are dropped, so long text is cut at the edge. The line must
// already be 80 characters long.
void put(std::string& line, int col, const std::string& s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        int c = col + static_cast<int>(i);
        if (c >= 0 && c < 80) line[static_cast<std::size_t>(c)] = s[i];
    }
}

// The largest of 1, 2 and 5 times a power of ten that is not above x (x > 0).
double step_below(double x) {
    // For x = 0.7 the power is 0.1; 5 x 0.1 = 0.5 is the first multiple that fits. The tolerance
    // keeps an x such as 0.2 from losing its own step to rounding.
    double power = std::pow(10.0, std::floor(std::log10(x)));
    for (double m : {5.0, 2.0, 1.0})
        if (m * power <= x * (1 + 1e-12)) return m * power;
    return power;
}

// Ticks at whole steps of a round size, three to about seven across the axis, from `from` to `to`
// on the scale shown; for ratios that scale is the ratio's own and the ticks are placed at their logs.
int step_ticks(double from, double to, bool ratio, double* values) {
    int n = 0;
    // From -1.5 to 2.1 a third of the span is 1.2, so the step is 1 and the ticks are -1, 0, 1 and
    // 2. The limit of 24 is the size of the caller's array.
    double step = step_below((to - from) / 3);
    for (double v = std::ceil(from / step) * step; v <= to * (1 + 1e-12) && n < 24; v += step)
        if (!ratio || v > 0) values[n++] = ratio ? std::log(v) : v;
    return n;
}

// The ticks of the horizontal axis; ratios spanning more than a factor of ten get 1, 2 and 5
// times the powers of ten.
int axis_ticks(const funnel_frame& f, bool ratio, double* values) {
    if (!ratio) return step_ticks(f.low, f.high, false, values);
    // f.low and f.high are logs for ratios, so their difference is compared with log 10, and the
    // ends go through exp to find round steps on the ratio's own scale.
    if (f.high - f.low < std::log(10.0)) return step_ticks(std::exp(f.low), std::exp(f.high), true, values);
    int n = 0;
    // Values come out in ascending order, which the label spacing in draw_axes relies on. A frame
    // from 0.3 to 8 gets 0.5, 1, 2 and 5.
    for (int e = -6; e <= 6; ++e)
        for (double m : {1.0, 2.0, 5.0}) {
            double v = std::log(m * std::pow(10.0, e));
            if (v >= f.low && v <= f.high && n < 24) values[n++] = v;
        }
    return n;
}

void draw_axes(grid& g, const funnel_frame& f, bool ratio) {
    for (int k = funnel_first_line; k <= funnel_last_line; ++k) g[static_cast<std::size_t>(k)][axis_col] = vertical;
    const int marks[] = {funnel_first_line, (funnel_first_line + funnel_last_line) / 2, funnel_last_line};
    // Ticks replace the axis sign at the top, middle and bottom. With se_top 0.5 the labels are 0,
    // 0.25 and 0.5, each ending two columns left of the axis.
    for (int k : marks) {
        std::string label = number_text(f.se_top * (k - funnel_first_line) / (funnel_last_line - funnel_first_line));
        put(g[static_cast<std::size_t>(k)], axis_col - 1 - static_cast<int>(label.size()), label);
        g[static_cast<std::size_t>(k)][axis_col] = left_tick;
    }
    std::string& rule = g[funnel_last_line + 1];
    rule[axis_col] = corner;
    for (int c = funnel_left; c <= funnel_right; ++c) rule[static_cast<std::size_t>(c)] = rule_char;
    double ticks[24];
    int n = axis_ticks(f, ratio, ticks);
    int free_from = 0;
    for (int i = 0; i < n; ++i) {
        int col = funnel_column(f, ticks[i]);
        rule[static_cast<std::size_t>(col)] = down_tick;
        std::string label = number_text(ratio ? std::exp(ticks[i]) : ticks[i]);
        // Centred under its tick, but moved left where it would run past column 79.
        int start = std::min(col - static_cast<int>(label.size()) / 2, 80 - static_cast<int>(label.size()));
        if (start < free_from) continue;  // labels never run into each other
        put(g[funnel_last_line + 2], start, label);
        // One blank is kept between labels: "100" starting at column 39 makes 43 the next free
        // column. A tick whose label is skipped keeps its mark on the rule.
        free_from = start + static_cast<int>(label.size()) + 1;
    }
    put(g[funnel_first_line + 4], 1, "SE");
}

void draw_funnel(grid& g, const funnel_frame& f, double centre) {
    int middle = funnel_column(f, centre);
    for (int k = funnel_first_line; k <= funnel_last_line; ++k) {
        std::string& line = g[static_cast<std::size_t>(k)];
        line[static_cast<std::size_t>(middle)] = vertical;
        double se = f.se_top * (k - funnel_first_line) / (funnel_last_line - funnel_first_line);
        int left = funnel_column(f, centre - stats::z_pooling * se),
            right = funnel_column(f, centre + stats::z_pooling * se);
        // Near the top the limits round to the estimate's own column; there the vertical line
        // stays and no slant is drawn.
        if (left != middle && left >= funnel_left) line[static_cast<std::size_t>(left)] = '/';
        if (right != middle && right <= funnel_right) line[static_cast<std::size_t>(right)] = '\\';
    }
}

}  // namespace

funnel_frame funnel_frame_of(const funnel_input& in) {
    funnel_frame f;
    if (!in.fixed.computed) return f;
    double largest = 0;
    for (int i = 0; i < in.studies; ++i)
        if (in.effects[i].present) largest = std::max(largest, std::sqrt(in.effects[i].v));
    // The vertical scale comes from the studies alone; filled studies widen just the range of
    // effects below.
    f.se_top = forest_range(largest);
    double low = in.fixed.value - stats::z_pooling * f.se_top, high = in.fixed.value + stats::z_pooling * f.se_top;
    for (int i = 0; i < in.studies; ++i)
        if (in.effects[i].present) {
            low = std::min(low, in.effects[i].y);
            high = std::max(high, in.effects[i].y);
        }
    for (const stats::study_effect& e : in.filled) {
        low = std::min(low, e.y);
        high = std::max(high, e.y);
    }
    // The margin keeps the outermost effects off the frame's edges: the smallest falls in column
    // 11 and the largest in column 77, not in 10 and 78.
    double pad = (high - low) * 0.02;
    f.low = low - pad;
    f.high = high + pad;
    f.drawn = true;
    return f;
}

// Rounds to the nearest column, f.low giving 10 and f.high 78. The result is not clamped, so a y
// outside the frame gives a column outside it.
int funnel_column(const funnel_frame& f, double y) {
    double at = (y - f.low) / (f.high - f.low);
    return funnel_left + static_cast<int>(std::floor((funnel_right - funnel_left) * at + 0.5));
}

int funnel_line_of(const funnel_frame& f, double se) {
    int k =
        funnel_first_line + static_cast<int>(std::floor((funnel_last_line - funnel_first_line) * se / f.se_top + 0.5));
    return std::clamp(k, funnel_first_line, funnel_last_line);
}

// k indexes the grid directly and must be from 0 to funnel_lines - 1.
std::string funnel_line(const funnel_input& in, int k) {
    grid g(funnel_lines, std::string(80, ' '));
    put(g[0], 0, in.title);
    funnel_frame f = funnel_frame_of(in);
    if (!f.drawn) {
        put(g[9], 1, "No study has an effect: there is nothing to plot.");
    } else {
        draw_axes(g, f, in.ratio);
        draw_funnel(g, f, in.fixed.value);
        for (const stats::study_effect& e : in.filled)
            g[static_cast<std::size_t>(funnel_line_of(f, std::sqrt(e.v)))]
             [static_cast<std::size_t>(funnel_column(f, e.y))] = '*';
        for (int i = 0; i < in.studies; ++i) {
            const stats::study_effect& e = in.effects[i];
            if (!e.present) continue;
            g[static_cast<std::size_t>(funnel_line_of(f, std::sqrt(e.v)))]
             [static_cast<std::size_t>(funnel_column(f, e.y))] = 'o';
        }
        std::string key = std::string(" ") + in.effect_name + (in.ratio ? " (log scale)" : "") + "   o study  " +
                          (in.filled.empty() ? "" : "* filled  ") + vertical + " fixed effect  / \\ " +
                          (in.filled.empty() ? "pseudo 95% limits" : "95% limits");
        put(g[funnel_lines - 1], 0, key);
    }
    std::string& line = g[static_cast<std::size_t>(k)];
    line.resize(line.find_last_not_of(' ') == std::string::npos ? 0 : line.find_last_not_of(' ') + 1);
    return line;
}

}  // namespace report
