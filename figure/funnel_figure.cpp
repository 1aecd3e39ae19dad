// The funnel plot (funnel_figure.h). The standard error axis runs from 0 at the top to a round
// value at or beyond the largest; the effect axis covers the studies and the funnel's width at
// that bottom. A ratio's funnel is straight on its log axis (the limits are exp(log pooled +/- z
// SE)). The legend takes the plot's emptiest corner.
#include "figure/funnel_figure.h"

#include <algorithm>
#include <cmath>

#include "figure/axis.h"
#include "figure/page_parts.h"
#include "figure/style.h"
#include "figure/text_metrics.h"

namespace figure {

namespace {

// Plots each study's effect against its standard error, with the pooled estimate as a vertical
// line and the funnel's limits on either side. draw_funnel must settle the standard error axis
// first, because the limits at its bottom help set the effect axis, and both axes are needed
// before anything can be placed in mm. The studies are walked twice, for the ranges and for the
// markers, and this test guards both passes, so a study left out of one is left out of the other.
// The points collected on the way steer the legend.
bool usable(const funnel_input& in, const funnel_study& s) {
    return std::isfinite(s.estimate) && std::isfinite(s.se) && s.se >= 0 &&
           (in.scale == effect_scale::difference || s.estimate > 0);
}

// The effect at distance k standard errors from the pooled estimate, on the natural scale.
double shifted(const funnel_input& in, double k_se) {
    // For a ratio the distance is in log units, so it multiplies. A pooled 0.8 with z 1.96 and a
    // standard error of 0.5 gives 0.8 * exp(0.98), about 2.13, and about 0.30 on the other side.
    return in.scale == effect_scale::ratio ? in.pooled * std::exp(k_se) : in.pooled + k_se;
}

}  // namespace

void draw_funnel(canvas& c, const funnel_input& in) {
    const bool ratio = in.scale == effect_scale::ratio;
    // A missing estimate, or one not above 0 for a ratio, turns off the pooled line, the limits
    // and their legend entry; the studies are still drawn.
    const bool pooled = std::isfinite(in.pooled) && (!ratio || in.pooled > 0);
    // Without a pooled estimate both ends start as NaN, and the first usable study replaces them.
    double largest_se = 0, low = pooled ? in.pooled : no_value, high = low;
    for (const funnel_study& s : in.studies) {
        if (!usable(in, s)) continue;
        largest_se = std::max(largest_se, s.se);
        low = std::isnan(low) ? s.estimate : std::min(low, s.estimate);
        high = std::isnan(high) ? s.estimate : std::max(high, s.estimate);
    }
    // With no usable study, or only standard errors of 0, the axis would have no length, so it is
    // made to cover 1.
    const axis se_axis = linear_axis(0, largest_se > 0 ? largest_se : 1, 6);
    if (pooled && in.limits) {
        // Uses the axis's rounded end, not the largest standard error, because the limits are
        // drawn down to there.
        low = std::min(low, shifted(in, -in.z * se_axis.upper));
        high = std::max(high, shifted(in, in.z * se_axis.upper));
    }
    // Reached with neither a pooled estimate nor a usable study; the empty plot still needs a
    // range around no effect.
    if (std::isnan(low)) low = ratio ? 0.5 : -1, high = ratio ? 2 : 1;
    const axis effect = ratio ? log_axis(low, high) : linear_axis(low, high);

    const double top = margin + draw_title(c, in.title) + 1;
    const double pitch = line_pitch(text_size);
    const double left = margin + pitch + vertical_axis_width(se_axis, text_size) + 0.5;
    const double right = c.width - margin - widest_label(effect, text_size) / 2;
    const double bottom = c.height - margin - horizontal_axis_depth(text_size) - pitch;
    const box plot{left, top, right, bottom};
    auto x_of = [&](double v) { return axis_position(effect, v, left, right); };
    // A standard error of 0 lands at the top, so the most precise studies stand highest.
    auto y_of = [&](double se) { return axis_position(se_axis, se, top, bottom); };

    if (pooled) {
        draw_line(c, {x_of(in.pooled), top}, {x_of(in.pooled), bottom}, stroke{line_width, black}, "pooled-line");
        if (in.limits) {
            const stroke dashed{line_width, black, {1.2, 0.8}};
            for (double sign : {-1.0, 1.0}) {
                // Both lines start at the pooled estimate because the limits have no width at a
                // standard error of 0.
                draw_line(c, {x_of(in.pooled), top}, {x_of(shifted(in, sign * in.z * se_axis.upper)), bottom}, dashed,
                          "funnel-limit");
            }
        }
    }

    std::vector<point> drawn;  // where the legend should not go: the studies and the funnel's lines
    if (pooled) {
        // The legend's placement takes points, not lines, so the lines are sampled at 21 heights:
        // for an axis ending at 0.6, every 0.03.
        for (int k = 0; k <= 20; ++k) {
            double se = se_axis.upper * k / 20;
            drawn.push_back({x_of(in.pooled), y_of(se)});
            if (in.limits) {
                drawn.push_back({x_of(shifted(in, -in.z * se)), y_of(se)});
                drawn.push_back({x_of(shifted(in, in.z * se)), y_of(se)});
            }
        }
    }
    bool any_filled = false;
    for (const funnel_study& s : in.studies) {
        if (!usable(in, s)) continue;
        point p{x_of(s.estimate), y_of(s.se)};
        drawn.push_back(p);
        any_filled = any_filled || s.filled;
        // Here filled means added by trim and fill, not the ink: these are the open circles, and
        // observed studies are solid.
        if (s.filled) {
            draw_marker(c, marker_kind::circle, p, 1.6, paint{white, stroke{line_width, black}}, "filled-study");
        } else {
            draw_marker(c, marker_kind::circle, p, 1.6, filled(black), "study");
        }
    }

    draw_vertical_axis(c, se_axis, top, bottom, left, text_size);
    draw_horizontal_axis(c, effect, left, right, bottom, text_size);
    draw_text(c, {(left + right) / 2, bottom + horizontal_axis_depth(text_size) + pitch / 2 + baseline_drop(text_size)},
              in.x_label, text_in(text_size, anchor::middle), "axis-label");
    text_style vertical = text_in(text_size, anchor::middle);
    vertical.angle = 90;
    draw_text(c, {margin + 2 * baseline_drop(text_size), (top + bottom) / 2}, in.y_label, vertical, "axis-label");

    std::vector<legend_entry> entries;
    // Markers are explained only when both kinds may appear; with observed studies alone the
    // legend has at most the pooled line.
    if (any_filled) {
        entries.push_back({"Studies", black, false, {0, 0}, marker_kind::circle, false, ""});
        entries.push_back({"Studies added by trim and fill", black, false, {0, 0}, marker_kind::circle, true, ""});
    }
    if (pooled && !in.pooled_label.empty())
        entries.push_back({in.pooled_label, black, true, {0, 0}, std::nullopt, false, ""});
    if (!entries.empty()) {
        legend_measure size = legend_size(entries, {});
        draw_legend(c, legend_place(plot, size, drawn, corner::top_right), entries, {}, nullptr);
    }
}

}  // namespace figure
