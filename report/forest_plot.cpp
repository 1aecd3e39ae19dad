// forest_plot: the lines of a forest plot laid out in 80 columns: the label in 0 to 30, the
// weight in 32 to 36, the scale in 38 to 78.
#include "report/forest_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/glyphs.h"
#include "report/meta_report.h"

namespace report {
namespace {

// Draws a forest plot as text lines of at most 80 columns. forest_scale_of first chooses a scale
// from the limits of the rows, symmetrical about no effect, and forest_scale_column then maps
// values to columns for intervals, ticks and labels alike, which keeps them aligned. Each line is
// filled in a fixed buffer where later marks overwrite earlier ones, so the drawing order matters,
// and is trimmed at the end. A whole plot and a single page go through the same routine.
constexpr char rule_char = static_cast<char>(glyph::box_horizontal);
constexpr char point_char = static_cast<char>(glyph::square);
constexpr char diamond_char = static_cast<char>(glyph::diamond);
constexpr char axis_line = static_cast<char>(glyph::box_vertical);
constexpr char tick_char = static_cast<char>(glyph::box_tee_down);
constexpr char cross_char = static_cast<char>(glyph::box_cross);
constexpr int weight_end = 36;
// The widest ratio scale runs from 1/1000 to 1000; limits beyond it are drawn as arrows.
constexpr double highest_ratio = 1000;

// The smallest of 1, 2 or 5 times a power of ten at or above x (x > 0).
double round_up(double x) {
    // For 37 the power is 10, and 10 and 20 are too small, so the result is 50. The small
    // tolerances keep a value that is a rounding error above 20 at 20 and not at 50.
    double power = std::pow(10.0, std::floor(std::log10(x) - 1e-12));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= x * (1 - 1e-12)) return m * power;
    return 10 * power;
}

// The cells are not a terminated string; trimmed takes their length from the last cell that is not
// blank.
struct text_line {
    char cells[80];
};

text_line blank_line() {
    text_line t;
    std::fill(std::begin(t.cells), std::end(t.cells), ' ');
    return t;
}

// Characters that fall outside columns 0 to 79 are dropped, so a long text cannot write past the
// buffer.
void put(text_line& t, int col, const std::string& s) {
    for (std::size_t i = 0; i < s.size() && col + static_cast<int>(i) < 80; ++i)
        if (col + static_cast<int>(i) >= 0) t.cells[col + i] = s[i];
}

std::string trimmed(const text_line& t) {
    int end = 80;
    while (end > 0 && t.cells[end - 1] == ' ') --end;
    return std::string(t.cells, static_cast<std::size_t>(end));
}

double low_end(const forest_scale& s) { return s.low; }
double high_end(const forest_scale& s) { return s.high; }
double no_effect(const forest_scale& s) { return s.ratio ? 1 : 0; }

// A difference in exactly 5 characters, as ratio_text does for ratios.
std::string difference_text(double v) {
    char text[32];
    // The cutoffs lie where rounding would add a digit, and the sign is counted too: -9.996 with
    // two decimals would be -10.00, six characters, so it goes to one decimal and prints as -10.0.
    double a = std::fabs(v);
    if (a < 9.995) std::snprintf(text, sizeof text, "%5.2f", v);
    else if (a < 99.95) std::snprintf(text, sizeof text, "%5.1f", v);
    else if (a < 9999.5) std::snprintf(text, sizeof text, "%5.0f", v);
    else std::snprintf(text, sizeof text, "%5s", v > 0 ? ">1e4" : "<-1e4");
    return text;
}

std::string label(const forest_scale& s, const forest_row& r) {
    char text[64];
    const char* name = r.name.c_str();
    if (r.kind == forest_row_kind::subgroup) {
        std::snprintf(text, sizeof text, " %.30s", name);
    } else if (!r.estimable) {
        std::snprintf(text, sizeof text, " %-10.10s   not estimable", name);
    } else if (s.ratio) {
        // The widths add up to 31 columns: a blank, 10 of name, a blank, 5 of value, a blank and a
        // bracket, two limits of 5 with a dash between, and the closing bracket. That ends in
        // column 30, before the weight.
        std::snprintf(text, sizeof text, " %-10.10s %s (%s-%s)", name, ratio_text(r.value).c_str(),
                      ratio_text(r.lower).c_str(), ratio_text(r.upper).c_str());
    } else {
        // A comma parts the limits here, because a dash could be read as the minus sign of a
        // negative limit.
        std::snprintf(text, sizeof text, " %-10.10s %s (%s,%s)", name, difference_text(r.value).c_str(),
                      difference_text(r.lower).c_str(), difference_text(r.upper).c_str());
    }
    return text;
}

void put_weight(text_line& t, const forest_row& r) {
    if (!r.weighted) return;
    char text[16];
    std::snprintf(text, sizeof text, "%5.1f", r.weight);
    // Five characters from column 32 end in column 36, so 100.0 just fills the field.
    put(t, weight_end - 4, text);
}

// The interval of a study: "<" and ">" where it leaves the scale, rule characters between. A
// limit within rounding of an end of the scale is on it.
void draw_interval(text_line& t, const forest_scale& s, const forest_row& r) {
    // The margin at the low end uses the absolute value because low is negative on a difference
    // scale, where a plain factor would move it the wrong way.
    double low = low_end(s) - 1e-9 * std::fabs(low_end(s)), high = high_end(s) * (1 + 1e-9);
    // An interval wholly off the scale gets just an arrow at that end; the same holds on the
    // right.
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
    // Drawn last so that the point replaces the rule or an arrow in its column. A point off the
    // scale is not drawn, though its interval may be.
    if (r.value >= low && r.value <= high) t.cells[forest_scale_column(s, r.value)] = point_char;
}

void draw_diamond(text_line& t, const forest_scale& s, const forest_row& r) {
    // forest_scale_column holds limits beyond the scale at its ends, so a diamond is cut off there
    // without the arrows a study gets.
    int from = std::min(forest_scale_column(s, r.lower), forest_scale_right);
    int to = std::max(forest_scale_column(s, r.upper), forest_scale_left);
    for (int c = from; c <= to; ++c) t.cells[c] = diamond_char;
}

std::string tick_label(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string axis_rule(const forest_scale& s) {
    text_line t = blank_line();
    for (int c = forest_scale_left; c <= forest_scale_right; ++c) t.cells[c] = rule_char;
    for (double v : forest_ticks(s)) t.cells[forest_scale_column(s, v)] = tick_char;
    // The cross goes in after the ticks, because no effect usually has a tick in the same column
    // that it must replace.
    t.cells[forest_scale_column(s, no_effect(s))] = cross_char;
    return trimmed(t);
}

// The labels centred under their ticks; one that would run into the label before it is left out.
std::string axis_labels(const forest_scale& s) {
    text_line t = blank_line();
    int free_from = 0;
    for (double v : forest_ticks(s)) {
        std::string text = tick_label(v);
        int col = forest_scale_column(s, v) - static_cast<int>(text.size()) / 2;
        // Keeps the last label inside the line: six characters centred on column 78 would start at
        // 75 and pass column 79, so they start at 74.
        col = std::min(col, 80 - static_cast<int>(text.size()));
        if (col < free_from) continue;
        put(t, col, text);
        // The extra 1 leaves at least one blank between neighbouring labels.
        free_from = col + static_cast<int>(text.size()) + 1;
    }
    return trimmed(t);
}

std::string favours_line(const forest_plot& plot) {
    text_line t = blank_line();
    int centre = forest_scale_column(plot.scale, no_effect(plot.scale));
    // The left text ends two columns before the centre and the right one starts two after it, so
    // the gap is even. A text too long for the left side starts at column 0.
    put(t, std::max(0, centre - 1 - static_cast<int>(plot.favours_treatment.size())), plot.favours_treatment);
    put(t, centre + 2, plot.favours_control);
    return trimmed(t);
}

// A row; the line of no effect stays visible through an interval and where nothing is drawn.
std::string row_line(const forest_plot& plot, const forest_row& r) {
    text_line t = blank_line();
    int centre = forest_scale_column(plot.scale, no_effect(plot.scale));
    put(t, 0, label(plot.scale, r));
    put_weight(t, r);
    if (r.estimable && r.kind == forest_row_kind::study) {
        draw_interval(t, plot.scale, r);
        // Only a rule character is replaced, so a point estimate that falls on the line of no
        // effect stays visible.
        if (t.cells[centre] == rule_char) t.cells[centre] = axis_line;
    } else if (r.estimable && r.kind != forest_row_kind::subgroup) {
        draw_diamond(t, plot.scale, r);
    }
    // This also draws the line through subgroup headings and rows that are not estimable, but
    // leaves diamonds and label text alone.
    if (t.cells[centre] == ' ') t.cells[centre] = axis_line;
    return trimmed(t);
}

std::string heading_line(const forest_plot& plot) {
    text_line t = blank_line();
    put(t, 1, plot.heading);
    put(t, weight_end - 5, "Wt (%)");
    return trimmed(t);
}

// Takes the rows from from up to but not including to, and stops at the last row. The title,
// heading and axis are repeated around them, so each page can be read alone.
std::vector<std::string> lines_of(const forest_plot& plot, std::size_t from, std::size_t to) {
    text_line title = blank_line();
    put(title, 0, plot.title);
    std::vector<std::string> lines{trimmed(title), heading_line(plot)};
    for (std::size_t i = from; i < to && i < plot.rows.size(); ++i) lines.push_back(row_line(plot, plot.rows[i]));
    lines.push_back(axis_rule(plot.scale));
    lines.push_back(axis_labels(plot.scale));
    lines.push_back(favours_line(plot));
    return lines;
}

}  // namespace

forest_scale forest_scale_of(bool ratio, const std::vector<forest_row>& rows) {
    double largest = 0;
    for (const forest_row& r : rows) {
        if (!r.estimable || r.kind == forest_row_kind::subgroup) continue;
        for (double limit : {r.lower, r.upper}) {
            // On a ratio scale the distance counts in both directions from 1, so a limit of 0.2
            // weighs as much as 5. A limit of 0 or below has no logarithm and asks for the widest
            // scale.
            double far = !ratio ? std::fabs(limit) : limit > 0 ? std::fmax(limit, 1 / limit) : highest_ratio;
            // An infinite limit widens a ratio scale to its maximum, but is ignored on a
            // difference scale, which has no such maximum.
            largest = std::fmax(largest, std::isfinite(far) ? far : ratio ? highest_ratio : largest);
        }
    }
    if (!ratio) {
        double range = forest_range(largest);
        return {false, -range, range};
    }
    // Limits of 0.2 and 3.4 give a largest of 5 and a scale from 0.2 to 5. The scale is never
    // narrower than 0.5 to 2.
    double range = std::clamp(round_up(std::fmax(largest, 2)), 2.0, highest_ratio);
    return {true, 1 / range, range};
}

int forest_scale_column(const forest_scale& s, double v) {
    double span = forest_scale_right - forest_scale_left;
    // Ratios are placed by logarithm, so 0.5 and 2 lie equally far from 1. On a scale from 0.2 to
    // 5 the value 1 gives log 5 / log 25 = 0.5, the middle column.
    double at = s.ratio ? std::log(v / s.low) / std::log(s.high / s.low) : (v - s.low) / (s.high - s.low);
    // Off the scale (and NaN) on its ends, so that the column is always one of the scale's.
    at = at >= 0 ? (at <= 1 ? at : 1) : 0;
    return forest_scale_left + static_cast<int>(std::floor(span * at + 0.5));
}

double forest_range(double largest) {
    // Written as a negated comparison so that NaN is caught along with 0 and negative values; the
    // scale is then -1 to 1.
    if (!(largest > 0) || !std::isfinite(largest)) return 1;
    double power = std::pow(10.0, std::floor(std::log10(largest)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= largest * (1 - 1e-12)) return m * power;
    return 10 * power;
}

std::vector<double> forest_ticks(const forest_scale& s) {
    std::vector<double> ticks;
    if (!s.ratio) {
        for (int i = 0; i < 5; ++i) ticks.push_back(s.low + (s.high - s.low) * i / 4.0);
        // Set to exactly 0 so that no rounding remainder can appear in its label. This relies on
        // the scale being symmetrical about 0.
        ticks[2] = 0;
        return ticks;
    }
    // Beyond three powers of ten, ticks at 1, 2 and 5 would crowd, so only the powers and the ends
    // stay: 0.02 to 50 gives 0.02, 0.1, 1, 10 and 50.
    bool powers_only = std::log10(s.high / s.low) > 3 + 1e-9;
    for (int e = -4; e <= 4; ++e)
        for (double m : {1.0, 2.0, 5.0}) {
            double v = m * std::pow(10.0, e);
            bool end = std::fabs(v / s.low - 1) < 1e-9 || std::fabs(v / s.high - 1) < 1e-9;
            if (v >= s.low * (1 - 1e-9) && v <= s.high * (1 + 1e-9) && (m == 1 || !powers_only || end))
                ticks.push_back(v);
        }
    // The narrowest scale would get just 0.5, 1 and 2, so it has a list of its own with two more.
    if (s.low >= 0.5 * (1 - 1e-9) && s.high <= 2 * (1 + 1e-9)) {
        ticks = {0.5, 0.7, 1, 1.5, 2};
    }
    return ticks;
}

std::string favours(const char* name, const char* otherwise) {
    std::string s(name);
    std::size_t end = s.find_last_not_of(' ');
    // A name that is empty or all blanks has no last character to find and is replaced by
    // otherwise; any other name loses its trailing blanks.
    s = end == std::string::npos ? std::string(otherwise) : s.substr(0, end + 1);
    return "favours " + s;
}

std::vector<std::string> forest_plot_lines(const forest_plot& plot) { return lines_of(plot, 0, plot.rows.size()); }

int forest_pages(const forest_plot& plot) {
    int rows = static_cast<int>(plot.rows.size());
    // Rounds up, so a last page that is partly filled counts; a plot without rows still has one
    // page.
    return rows <= forest_page_rows ? 1 : (rows + forest_page_rows - 1) / forest_page_rows;
}

std::vector<std::string> forest_page_lines(const forest_plot& plot, int page) {
    // Pages count from 0. lines_of stops at the last row, so the last page may be shorter.
    std::size_t from = static_cast<std::size_t>(page * forest_page_rows);
    return lines_of(plot, from, from + forest_page_rows);
}

}  // namespace report
