// Round ticks, their labels and the drawing of axes (axis.h).
#include "figure/axis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "figure/style.h"
#include "figure/text_metrics.h"

namespace figure {

namespace {

// Decimals that show every multiple of step exactly (step a round number).
int decimals_of(double step) {
    // Tries one more decimal until step times 10^d is whole to within 1e-6: 20 needs none, 2.5
    // needs one and 0.25 two. The cap of 12 ends the search for a step that never comes out whole.
    int d = 0;
    while (d < 12 && std::fabs(step * std::pow(10.0, d) - std::round(step * std::pow(10.0, d))) > 1e-6) ++d;
    return d;
}

// Decimals a positive log tick (m times a power of ten) needs.
int log_decimals(double value) { return std::max(0, static_cast<int>(std::ceil(-std::log10(value) - 1e-9))); }

// Rebuilds the labels from the ticks, one for one; both drawing functions index labels by tick
// number and depend on that.
void label_ticks(axis& a) {
    a.labels.clear();
    if (a.log) {
        // On a log axis the spacing grows with the value, so each tick gets its own decimals:
        // 0.05, 0.5 and 10 keep two, one and none.
        for (double t : a.ticks) a.labels.push_back(tick_label(t, log_decimals(t)));
        return;
    }
    // A linear axis shares one number of decimals, the largest that any gap needs: 0, 2.5, 5
    // become 0.0, 2.5, 5.0.
    int decimals = 0;
    for (std::size_t i = 1; i < a.ticks.size(); ++i)
        decimals = std::max(decimals, decimals_of(a.ticks[i] - a.ticks[i - 1]));
    // A single tick has no gap to measure, so its own value decides.
    if (a.ticks.size() == 1) decimals = decimals_of(a.ticks[0]);
    for (double t : a.ticks) a.labels.push_back(tick_label(t, decimals));
}

}  // namespace

std::string tick_label(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string s = text;
    // A small negative value can round to zero but keep its sign: -0.04 at one decimal prints as
    // -0.0. Text holding nothing but minus, zeros and point loses the minus.
    if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1);
    return s;
}

axis linear_axis(double low, double high, int most_ticks) {
    axis a;
    if (!std::isfinite(low) || !std::isfinite(high)) low = 0, high = 1;
    if (low > high) std::swap(low, high);
    // A range of practically no width would make the logarithm below run on zero. It is widened by
    // a tenth of its value each way, so 50 becomes 45 to 55, and 0 becomes -1 to 1.
    if (high - low <= 1e-12 * std::max(1.0, std::fabs(low))) {
        double half = low == 0 ? 1 : std::fabs(low) / 10;
        low -= half;
        high += half;
    }
    most_ticks = std::max(most_ticks, 3);
    double rough = (high - low) / (most_ticks - 1);
    // The largest power of ten not above the rough spacing. For 0 to 97 with seven ticks, rough is
    // 16.2 and power 10; step 10 would take 11 ticks, step 20 takes 6, so the axis runs from 0 to
    // 100.
    double power = std::pow(10.0, std::floor(std::log10(rough)));
    // Tried in rising order, so the finest step that fits wins. The 20 is for short ranges that
    // straddle a multiple: -1 to 18 with three ticks needs four at step 10, but three at step 20.
    static constexpr double steps[] = {1, 2, 2.5, 5, 10, 20};
    for (double m : steps) {
        double step = m * power;
        // The 1e-9 absorbs rounding: 0.3 / 0.1 comes out just under 3, and a bare floor would add
        // a needless tick at 0.2.
        double first = std::floor(low / step + 1e-9);
        double last = std::ceil(high / step - 1e-9);
        if (last - first + 1 > most_ticks) continue;
        for (double k = first; k <= last; ++k) {
            double t = k * step;
            a.ticks.push_back(std::fabs(t) < step * 1e-9 ? 0.0 : t);
        }
        break;
    }
    a.lower = a.ticks.front();
    a.upper = a.ticks.back();
    label_ticks(a);
    return a;
}

axis log_axis(double low, double high) {
    axis a;
    a.log = true;
    // Written as a negated comparison so that NaN is caught too; one bad end replaces both.
    if (!(low > 0) || !std::isfinite(low) || !(high > 0) || !std::isfinite(high)) low = 0.1, high = 10;
    if (low > high) std::swap(low, high);
    // The mantissas must be given in rising order, since the binary searches below need sorted
    // ticks. For 0.3 to 40 with 1, 2 and 5 the result runs from 0.2 to 50, eight ticks.
    auto candidates = [&](std::initializer_list<double> mantissas) {
        std::vector<double> ticks;
        int from = static_cast<int>(std::floor(std::log10(low) + 1e-9));
        int to = static_cast<int>(std::ceil(std::log10(high) - 1e-9));
        for (int e = from; e <= to; ++e) {
            for (double m : mantissas) ticks.push_back(m * std::pow(10.0, e));
        }
        // From the last at or below low to the first at or above high.
        auto below = std::upper_bound(ticks.begin(), ticks.end(), low * (1 + 1e-9));
        std::size_t first = below == ticks.begin() ? 0 : static_cast<std::size_t>(below - ticks.begin()) - 1;
        std::size_t last =
            static_cast<std::size_t>(std::lower_bound(ticks.begin(), ticks.end(), high * (1 - 1e-9)) - ticks.begin());
        // When rounding leaves no tick at or above high, the search returns the end, so the index
        // is held to the last tick.
        last = std::min(last, ticks.size() - 1);
        std::vector<double> chosen(ticks.begin() + static_cast<long>(first),
                                   ticks.begin() + static_cast<long>(last) + 1);
        // A range of 1 to 1 picks just the tick 1. Taking the outer candidates instead, here 1 and
        // 5, keeps lower and upper apart, as axis_fraction divides by their distance.
        if (chosen.size() < 2) chosen = {ticks.front(), ticks.back()};
        return chosen;
    };
    a.ticks = candidates({1, 2, 5});
    if (a.ticks.size() > 9) a.ticks = candidates({1});
    if (a.ticks.size() > 9) {
        // Decades too many: every second (third, ...) one, through 1 and out beyond both ends.
        int first = static_cast<int>(std::lround(std::log10(a.ticks.front())));
        int last = static_cast<int>(std::lround(std::log10(a.ticks.back())));
        // Exponents -4 to 7 are twelve decades; at every second one they run from -4 to 8, which
        // is seven ticks.
        for (int every = 2;; ++every) {
            // Floor and ceil are taken on doubles because integer division rounds towards zero: -5
            // / 2 would give -4 as the first exponent, inside the range, where floor gives -6.
            int from = static_cast<int>(std::floor(static_cast<double>(first) / every)) * every;
            int to = static_cast<int>(std::ceil(static_cast<double>(last) / every)) * every;
            if ((to - from) / every + 1 > 9) continue;
            a.ticks.clear();
            for (int e = from; e <= to; e += every) a.ticks.push_back(std::pow(10.0, e));
            break;
        }
    }
    a.lower = a.ticks.front();
    a.upper = a.ticks.back();
    label_ticks(a);
    return a;
}

axis fixed_axis(double lower, double upper, std::vector<double> ticks, bool log) {
    axis a;
    a.lower = lower;
    a.upper = upper;
    a.log = log;
    a.ticks = std::move(ticks);
    label_ticks(a);
    return a;
}

double axis_fraction(const axis& a, double value) {
    if (a.log) {
        // The NaN carries through axis_position to the drawing calls, which leave out a shape with
        // such a coordinate.
        if (!(value > 0)) return std::numeric_limits<double>::quiet_NaN();
        return (std::log(value) - std::log(a.lower)) / (std::log(a.upper) - std::log(a.lower));
    }
    return (value - a.lower) / (a.upper - a.lower);
}

double widest_label(const axis& a, double size_pt) {
    double widest = 0;
    for (const std::string& label : a.labels) widest = std::max(widest, text_width(label, text_in(size_pt)));
    return widest;
}

double draw_horizontal_axis(canvas& c, const axis& a, double x_from, double x_to, double y, double size_pt) {
    const stroke pen{axis_width, black};
    draw_line(c, {x_from, y}, {x_to, y}, pen, "axis");
    text_style label = text_in(size_pt, anchor::middle);
    // The 0.6 mm gap under the ticks also stands in horizontal_axis_depth, so the two must change
    // together.
    double label_y = y + tick_length + 0.6 + 2 * baseline_drop(size_pt);
    for (std::size_t i = 0; i < a.ticks.size(); ++i) {
        double x = axis_position(a, a.ticks[i], x_from, x_to);
        draw_line(c, {x, y}, {x, y + tick_length}, pen, "tick");
        draw_text(c, {x, label_y}, a.labels[i], label, "tick-label");
    }
    return horizontal_axis_depth(size_pt);
}

// As y grows down the page, y_from is the larger number when low values lie at the bottom;
// axis_position works in either direction.
double draw_vertical_axis(canvas& c, const axis& a, double y_from, double y_to, double x, double size_pt) {
    const stroke pen{axis_width, black};
    draw_line(c, {x, y_from}, {x, y_to}, pen, "axis");
    text_style label = text_in(size_pt, anchor::end);
    for (std::size_t i = 0; i < a.ticks.size(); ++i) {
        double y = axis_position(a, a.ticks[i], y_from, y_to);
        draw_line(c, {x - tick_length, y}, {x, y}, pen, "tick");
        // The same 0.8 mm gap is counted in vertical_axis_width.
        draw_text(c, {x - tick_length - 0.8, y + baseline_drop(size_pt)}, a.labels[i], label, "tick-label");
    }
    return vertical_axis_width(a, size_pt);
}

double horizontal_axis_depth(double size_pt) { return tick_length + 0.6 + line_pitch(size_pt); }

double vertical_axis_width(const axis& a, double size_pt) { return tick_length + 0.8 + widest_label(a, size_pt); }

}  // namespace figure
