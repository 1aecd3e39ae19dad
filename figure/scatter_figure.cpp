// The scatter figure (scatter_figure.h). The axes cover the points and the band with round ticks;
// the band is a pale fill with its edges drawn, under the fitted line and the points.
#include "figure/scatter_figure.h"

#include <algorithm>
#include <cmath>

#include "figure/axis.h"
#include "figure/page_parts.h"
#include "figure/style.h"
#include "figure/text_metrics.h"

namespace figure {

namespace {

// The span of the finite values taken so far; both ends are NaN until the first one, which is how
// draw_scatter recognises an empty range.
struct range {
    double low = no_value, high = no_value;
    void take(double v) {
        if (!std::isfinite(v)) return;
        low = std::isnan(low) ? v : std::min(low, v);
        high = std::isnan(high) ? v : std::max(high, v);
    }
};

}  // namespace

// Works in three stages: the ranges that fix the axes, the plot's place on the page, then the
// drawing from back to front. Whatever is drawn over the plot area also goes into occupied, so the
// fit text has to be placed last.
void draw_scatter(canvas& c, const scatter_input& in) {
    // data_x follows the points alone while xs takes in the band's grid too, so the fitted line
    // stops at the data even where the band runs on.
    range xs, ys, data_x;
    for (point p : in.points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        xs.take(p.x);
        ys.take(p.y);
        data_x.take(p.x);
    }
    // The three vectors are read in step, so anything beyond the shortest is ignored.
    const std::size_t band_size = std::min({in.band_x.size(), in.band_lower.size(), in.band_upper.size()});
    for (std::size_t i = 0; i < band_size; ++i) {
        if (!std::isfinite(in.band_x[i])) continue;
        xs.take(in.band_x[i]);
        ys.take(in.band_lower[i]);
        ys.take(in.band_upper[i]);
    }
    // Needs at least one complete point as well as finite coefficients, since the line's ends come
    // from data_x.
    const bool line = std::isfinite(in.intercept) && std::isfinite(in.slope) && !std::isnan(data_x.low);
    if (line) {
        // A straight line is highest and lowest at its ends, so these two values are enough to
        // keep it on the y axis.
        ys.take(in.intercept + in.slope * data_x.low);
        ys.take(in.intercept + in.slope * data_x.high);
    }
    // With nothing finite to show, the axes still get a usable span of 0 to 1.
    if (std::isnan(xs.low)) xs = {0, 1};
    if (std::isnan(ys.low)) ys = {0, 1};
    const axis x_axis = linear_axis(xs.low, xs.high);
    const axis y_axis = linear_axis(ys.low, ys.high);

    const double pitch = line_pitch(text_size);
    const double drop = baseline_drop(text_size);
    const double top = margin + draw_title(c, in.title) + 1;
    const double axis_room = pitch + vertical_axis_width(y_axis, text_size) + 0.5;
    const double left = margin + axis_room;
    // Leaves room for half a tick label, which is centred on its tick and can overhang the plot's
    // right end.
    const double right = c.width - margin - widest_label(x_axis, text_size) / 2;
    // At least 10 mm of plot is kept on a page too short for it, so bottom stays below top.
    const double bottom = std::max(top + 10, c.height - margin - horizontal_axis_depth(text_size) - pitch);
    auto at = [&](double x, double y) {
        // Bottom comes before top because y grows down the page while the values grow up it.
        return point{axis_position(x_axis, x, left, right), axis_position(y_axis, y, bottom, top)};
    };

    std::vector<point> occupied;
    // The band, in stretches of grid points where both limits exist.
    std::vector<point> upper_edge, lower_edge;
    // Draws the stretch gathered so far and empties both edges for the next; a stretch of a single
    // grid point has no area and is dropped.
    auto finish_band = [&] {
        if (upper_edge.size() >= 2) {
            std::vector<point> outline = upper_edge;
            // The lower edge is added backwards so the outline runs round the band without
            // crossing itself: u0, u1, u2, then l2, l1, l0.
            outline.insert(outline.end(), lower_edge.rbegin(), lower_edge.rend());
            draw_polygon(c, outline, filled(tint(blue, 0.18)), "band");
            draw_polyline(c, upper_edge, stroke{0.18, blue, {0.8, 0.6}}, "band-edge");
            draw_polyline(c, lower_edge, stroke{0.18, blue, {0.8, 0.6}}, "band-edge");
            occupied.insert(occupied.end(), outline.begin(), outline.end());
        }
        upper_edge.clear();
        lower_edge.clear();
    };
    for (std::size_t i = 0; i < band_size; ++i) {
        // A gap ends the stretch instead of being bridged: of five grid points with no limits at
        // the third, the first two and the last two make separate bands.
        if (!std::isfinite(in.band_x[i]) || !std::isfinite(in.band_lower[i]) || !std::isfinite(in.band_upper[i])) {
            finish_band();
            continue;
        }
        upper_edge.push_back(at(in.band_x[i], in.band_upper[i]));
        lower_edge.push_back(at(in.band_x[i], in.band_lower[i]));
    }
    // The last stretch has no gap after it to close it.
    finish_band();

    if (line) {
        point from = at(data_x.low, in.intercept + in.slope * data_x.low);
        point to = at(data_x.high, in.intercept + in.slope * data_x.high);
        draw_line(c, from, to, stroke{line_width * 1.4, blue}, "fit");
        // 21 points along the line, so that a corner it merely passes through counts as occupied,
        // not just those holding its ends.
        for (int k = 0; k <= 20; ++k)
            occupied.push_back({from.x + (to.x - from.x) * k / 20, from.y + (to.y - from.y) * k / 20});
    }
    // Drawn after the line, so each circle's white inside covers the band and line beneath it.
    for (point p : in.points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        point q = at(p.x, p.y);
        occupied.push_back(q);
        draw_marker(c, marker_kind::circle, q, 1.4, paint{white, stroke{line_width, black}}, "point");
    }

    draw_vertical_axis(c, y_axis, bottom, top, left, text_size);
    draw_horizontal_axis(c, x_axis, left, right, bottom, text_size);
    draw_text(c, {(left + right) / 2, bottom + horizontal_axis_depth(text_size) + pitch / 2 + drop}, in.x_label,
              text_in(text_size, anchor::middle), "axis-label");
    text_style vertical = text_in(text_size, anchor::middle);
    vertical.angle = 90;
    draw_text(c, {left - axis_room + 2 * drop, (top + bottom) / 2}, in.y_label, vertical, "axis-label");

    if (!in.fit_text.empty()) {
        std::vector<std::string> lines = {in.fit_text};
        // With no entries the legend is only its extra line, with no room for a sample. The text
        // takes the top-left corner unless another has fewer occupied points under it.
        legend_measure size = legend_size({}, lines);
        draw_legend(c, legend_place({left, top, right, bottom}, size, occupied, corner::top_left), {}, lines,
                    "fit-text");
    }
}

}  // namespace figure
