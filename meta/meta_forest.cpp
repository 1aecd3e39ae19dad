// The forest plot: each study's odds ratio and interval on a logarithmic scale from 0.1 to 10,
// the line of no effect, the pooled diamond and the axis.
#include <algorithm>
#include <cstdio>

#include "cp437/chars.h"
#include "meta/meta_report.h"

namespace meta {
namespace {

// Builds the plot as text, one 80-cell line at a time, so that the screen and a printed report
// share the same drawing. forest_line chooses the content by line number and trims the result;
// meta_forest writes the lines in sequence after a heading. Within a line the order of drawing
// matters, because later characters replace earlier ones.
constexpr int scale_left = 33;
constexpr int scale_right = 77;
// Midway between 33 and 77, since 1 lies midway between 0.1 and 10 on a logarithmic scale: 22
// columns for each factor of ten.
constexpr int no_effect_column = 55;
constexpr char diamond_char = 4;
constexpr int pooled_line = 17;  // screen row 19
constexpr int first_study_line = 2;  // screen row 4

struct text_line {
    char cells[80];
};

text_line blank_line() {
    text_line t;
    std::fill(std::begin(t.cells), std::end(t.cells), ' ');
    return t;
}

// Text that would pass column 79 is cut off; col must not be negative.
void put(text_line& t, int col, const std::string& s) {
    for (std::size_t i = 0; i < s.size() && col + static_cast<int>(i) < 80; ++i) t.cells[col + i] = s[i];
}

std::string trimmed(const text_line& t) {
    int end = 80;
    while (end > 0 && t.cells[end - 1] == ' ') --end;
    // The cells have no closing zero, so the length must be given.
    return std::string(t.cells, static_cast<std::size_t>(end));
}

// With a name of 10 characters and ratios of 5, the label fills columns 0 to 30 and stays clear of
// the scale at 33.
std::string label(const char* name, const estimate& e) {
    char text[64];
    if (!e.estimable) {
        std::snprintf(text, sizeof text, " %-10s   not estimable", name);
    } else {
        std::snprintf(text, sizeof text, " %-10s %s (%s-%s)", name, ratio_text(e.value).c_str(), ratio_text(e.lower).c_str(),
                      ratio_text(e.upper).c_str());
    }
    return text;
}

// The interval of a study: "<" and ">" where it leaves the scale, rule characters between.
void draw_interval(text_line& t, const estimate& e) {
    // An interval wholly off the scale leaves only an arrow at that edge, with no rule or square.
    if (e.upper < 0.1) {
        t.cells[scale_left] = '<';
        return;
    }
    if (e.lower > 10) {
        t.cells[scale_right] = '>';
        return;
    }
    int from = e.lower < 0.1 ? scale_left : forest_column(e.lower);
    int to = e.upper > 10 ? scale_right : forest_column(e.upper);
    for (int c = from; c <= to; ++c) t.cells[c] = cp437::line_h;
    // The arrows go over the ends of the rule and the square comes last, so it stays visible.
    // Limits of 1 and 20 give a rule from column 55 to 77 with ">" at 77. An estimate off the
    // scale gets no square.
    if (e.lower < 0.1) t.cells[scale_left] = '<';
    if (e.upper > 10) t.cells[scale_right] = '>';
    if (e.value >= 0.1 && e.value <= 10) t.cells[forest_column(e.value)] = cp437::square;
}

void draw_diamond(text_line& t, const estimate& e) {
    // The clamps keep at least one diamond in view: limits of 12 and 20 both end at column 77, and
    // limits below 0.1 both end at column 33.
    int from = e.lower < 0.1 ? scale_left : std::min(forest_column(e.lower), scale_right);
    int to = e.upper > 10 ? scale_right : std::max(forest_column(e.upper), scale_left);
    for (int c = from; c <= to; ++c) t.cells[c] = diamond_char;
}

text_line axis_rule() {
    text_line t = blank_line();
    for (int c = scale_left; c <= scale_right; ++c) t.cells[c] = cp437::line_h;
    // The tick at 1 is left out because the cross at no_effect_column marks it.
    const double ticks[] = {0.1, 0.2, 0.5, 2, 5, 10};
    for (double v : ticks) t.cells[forest_column(v)] = cp437::tee_down;
    t.cells[no_effect_column] = cp437::line_cross;
    return t;
}

text_line axis_labels() {
    text_line t = blank_line();
    const char* const labels[] = {"0.1", "0.2", "0.5", "1", "2", "5", "10"};
    const double values[] = {0.1, 0.2, 0.5, 1, 2, 5, 10};
    for (int i = 0; i < 7; ++i) {
        std::string s = labels[i];
        // Centres the label on its tick: "0.1" starts one column to the left, "1" right on it.
        put(t, forest_column(values[i]) - static_cast<int>(s.size()) / 2, s);
    }
    return t;
}

text_line plot_line(const meta_data& data, const meta_result& r, int k) {
    text_line t = blank_line();
    int study = k - first_study_line;
    if (study >= 0 && study < r.studies) {
        put(t, 0, label(data.study_names[study], r.study[study].odds_ratio));
        if (r.study[study].odds_ratio.estimable) draw_interval(t, r.study[study].odds_ratio);
    } else if (k == pooled_line) {
        put(t, 0, label("M-H pooled", r.or_mh));
        if (r.or_mh.estimable) draw_diamond(t, r.or_mh);
    }
    // Drawn last and only into a blank cell, so it passes behind the intervals and the diamond.
    if (t.cells[no_effect_column] == ' ') t.cells[no_effect_column] = cp437::line_v;
    return t;
}

}  // namespace

std::string forest_line(const meta_data& data, const meta_result& r, int k) {
    text_line t = blank_line();
    if (k == 0) {
        put(t, 0, data.title);
    } else if (k == 1) {
        put(t, 0, " Study       OR (95% CI)");
    } else if (k <= pooled_line) {
        t = plot_line(data, r, k);
    } else if (k == 18) {
        t = axis_rule();
    } else if (k == 19) {
        t = axis_labels();
    } else if (k == 20) {
        // These 15 characters end at column 53, two left of the line of no effect, as the other
        // text starts two to the right.
        put(t, 53 - 15 + 1, "<- fewer events");
        put(t, 57, "more events ->");
    }
    return trimmed(t);
}

void meta_forest(const report::sink& out, const meta_data& data, const meta_result& r) {
    report::heading(out, "Meta-analysis");
    for (int k = 0; k < forest_lines; ++k) report::format(out, "%s\n", forest_line(data, r, k).c_str());
}

}  // namespace meta
