// forest_plot: the lines of a forest plot page laid out in 80 columns: the label in 0 to 30,
// the weight in 32 to 36, the scale in 38 to 78.
#include "report/forest_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/glyphs.h"
#include "report/meta_report.h"

namespace report {
namespace {

constexpr char rule_char = static_cast<char>(glyph::box_horizontal);
constexpr char point_char = static_cast<char>(glyph::square);
constexpr char diamond_char = static_cast<char>(glyph::diamond);
constexpr char axis_line = static_cast<char>(glyph::box_vertical);
constexpr char tick_char = static_cast<char>(glyph::box_tee_down);
constexpr char cross_char = static_cast<char>(glyph::box_cross);
constexpr int weight_end = 36;
constexpr int first_study_line = 2;
constexpr int pooled_line = 17;

struct text_line {
    char cells[80];
};

text_line blank_line() {
    text_line t;
    std::fill(std::begin(t.cells), std::end(t.cells), ' ');
    return t;
}

void put(text_line& t, int col, const std::string& s) {
    for (std::size_t i = 0; i < s.size() && col + static_cast<int>(i) < 80; ++i)
        if (col + static_cast<int>(i) >= 0) t.cells[col + i] = s[i];
}

std::string trimmed(const text_line& t) {
    int end = 80;
    while (end > 0 && t.cells[end - 1] == ' ') --end;
    return std::string(t.cells, static_cast<std::size_t>(end));
}

double low_end(const forest_scale& s) { return s.ratio ? 0.1 : -s.range; }
double high_end(const forest_scale& s) { return s.ratio ? 10 : s.range; }
double no_effect(const forest_scale& s) { return s.ratio ? 1 : 0; }

// A difference in exactly 5 characters, as ratio_text does for ratios.
std::string difference_text(double v) {
    char text[32];
    double a = std::fabs(v);
    if (a < 9.995) std::snprintf(text, sizeof text, "%5.2f", v);
    else if (a < 99.95) std::snprintf(text, sizeof text, "%5.1f", v);
    else if (a < 9999.5) std::snprintf(text, sizeof text, "%5.0f", v);
    else std::snprintf(text, sizeof text, "%5s", v > 0 ? ">1e4" : "<-1e4");
    return text;
}

std::string label(const forest_scale& s, const forest_row& r) {
    char text[64];
    if (!r.estimable) {
        std::snprintf(text, sizeof text, " %-10s   not estimable", r.name);
    } else if (s.ratio) {
        std::snprintf(text, sizeof text, " %-10s %s (%s-%s)", r.name, ratio_text(r.value).c_str(),
                      ratio_text(r.lower).c_str(), ratio_text(r.upper).c_str());
    } else {
        std::snprintf(text, sizeof text, " %-10s %s (%s,%s)", r.name, difference_text(r.value).c_str(),
                      difference_text(r.lower).c_str(), difference_text(r.upper).c_str());
    }
    return text;
}

void put_weight(text_line& t, const forest_row& r) {
    if (!r.weighted) return;
    char text[16];
    std::snprintf(text, sizeof text, "%5.1f", r.weight);
    put(t, weight_end - 4, text);
}

// The interval of a study: "<" and ">" where it leaves the scale, rule characters between.
void draw_interval(text_line& t, const forest_scale& s, const forest_row& r) {
    double low = low_end(s), high = high_end(s);
    if (r.upper < low) {
        t.cells[forest_scale_left] = '<';
        return;
    }
    if (r.lower > high) {
        t.cells[forest_scale_right] = '>';
        return;
    }
    int from = r.lower < low ? forest_scale_left : forest_scale_column(s, r.lower);
    int to = r.upper > high ? forest_scale_right : forest_scale_column(s, r.upper);
    for (int c = from; c <= to; ++c) t.cells[c] = rule_char;
    if (r.lower < low) t.cells[forest_scale_left] = '<';
    if (r.upper > high) t.cells[forest_scale_right] = '>';
    if (r.value >= low && r.value <= high) t.cells[forest_scale_column(s, r.value)] = point_char;
}

void draw_diamond(text_line& t, const forest_scale& s, const forest_row& r) {
    int from = r.lower < low_end(s) ? forest_scale_left : std::min(forest_scale_column(s, r.lower), forest_scale_right);
    int to = r.upper > high_end(s) ? forest_scale_right : std::max(forest_scale_column(s, r.upper), forest_scale_left);
    for (int c = from; c <= to; ++c) t.cells[c] = diamond_char;
}

// The ticks of the scale: the values and their labels.
int ticks_of(const forest_scale& s, double* values, std::string* labels) {
    if (s.ratio) {
        const double v[] = {0.1, 0.2, 0.5, 1, 2, 5, 10};
        const char* const l[] = {"0.1", "0.2", "0.5", "1", "2", "5", "10"};
        for (int i = 0; i < 7; ++i) {
            values[i] = v[i];
            labels[i] = l[i];
        }
        return 7;
    }
    for (int i = 0; i < 5; ++i) {
        values[i] = s.range * (i - 2) / 2.0;
        char text[32];
        std::snprintf(text, sizeof text, "%g", values[i]);
        labels[i] = text;
    }
    return 5;
}

text_line axis_rule(const forest_scale& s) {
    text_line t = blank_line();
    for (int c = forest_scale_left; c <= forest_scale_right; ++c) t.cells[c] = rule_char;
    double values[7];
    std::string labels[7];
    int n = ticks_of(s, values, labels);
    for (int i = 0; i < n; ++i) t.cells[forest_scale_column(s, values[i])] = tick_char;
    t.cells[forest_scale_column(s, no_effect(s))] = cross_char;
    return t;
}

text_line axis_labels(const forest_scale& s) {
    text_line t = blank_line();
    double values[7];
    std::string labels[7];
    int n = ticks_of(s, values, labels);
    for (int i = 0; i < n; ++i) {
        int col = forest_scale_column(s, values[i]) - static_cast<int>(labels[i].size()) / 2;
        put(t, std::min(col, 80 - static_cast<int>(labels[i].size())), labels[i]);
    }
    return t;
}

// A study or the pooled line; the line of no effect stays visible through an interval.
text_line plot_line(const forest_page& page, int k) {
    text_line t = blank_line();
    int study = k - first_study_line;
    int centre = forest_scale_column(page.scale, no_effect(page.scale));
    if (study >= 0 && study < page.count) {
        const forest_row& r = page.rows[study];
        put(t, 0, label(page.scale, r));
        put_weight(t, r);
        if (r.estimable) draw_interval(t, page.scale, r);
        if (t.cells[centre] == rule_char) t.cells[centre] = axis_line;
    } else if (k == pooled_line) {
        put(t, 0, label(page.scale, page.pooled));
        put_weight(t, page.pooled);
        if (page.pooled.estimable) draw_diamond(t, page.scale, page.pooled);
    }
    if (t.cells[centre] == ' ') t.cells[centre] = axis_line;
    return t;
}

}  // namespace

int forest_scale_column(const forest_scale& s, double v) {
    double span = forest_scale_right - forest_scale_left;
    double at = s.ratio ? (std::log10(v) + 1) / 2 : (v + s.range) / (2 * s.range);
    // Off the scale (and NaN) on its ends, so that the column is always one of the scale's.
    at = at >= 0 ? (at <= 1 ? at : 1) : 0;
    return forest_scale_left + static_cast<int>(std::floor(span * at + 0.5));
}

double forest_range(double largest) {
    if (!(largest > 0) || !std::isfinite(largest)) return 1;
    double power = std::pow(10.0, std::floor(std::log10(largest)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= largest * (1 - 1e-12)) return m * power;
    return 10 * power;
}

std::string forest_page_line(const forest_page& page, int k) {
    text_line t = blank_line();
    if (k == 0) {
        put(t, 0, page.title);
    } else if (k == 1) {
        put(t, 1, page.heading);
        put(t, weight_end - 5, "Wt (%)");
    } else if (k <= pooled_line) {
        t = plot_line(page, k);
    } else if (k == 18) {
        t = axis_rule(page.scale);
    } else if (k == 19) {
        t = axis_labels(page.scale);
    } else if (k == 20) {
        int centre = forest_scale_column(page.scale, no_effect(page.scale));
        std::string lower = std::string("<- ") + page.lower_side;
        put(t, centre - 1 - static_cast<int>(lower.size()), lower);
        put(t, centre + 2, std::string(page.higher_side) + " ->");
    }
    return trimmed(t);
}

}  // namespace report
