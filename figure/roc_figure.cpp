// The ROC figure (roc_figure.h). The plot is the largest square the page leaves beside the axes'
// labels; ticks every 0.2. The legend stands right of the square, level with its foot, when the
// page is wide enough (the two centred across; the AUCs under the names if that makes it fit),
// otherwise in the plot's emptiest corner, bottom-right first (under curves that rise above the
// diagonal).
#include "figure/roc_figure.h"

#include <algorithm>
#include <cmath>

#include "figure/axis.h"
#include "figure/page_parts.h"
#include "figure/style.h"
#include "figure/text_metrics.h"

namespace figure {

void draw_roc(canvas& c, const roc_input& in) {
    const axis unit = linear_axis(0, 1, 6);
    const double pitch = line_pitch(text_size);
    const double drop = baseline_drop(text_size);

    // The legend: each test's AUC in a second column, or under its name where that is too wide.
    bool any_youden = false;
    for (const roc_curve& test : in.tests)
        any_youden = any_youden || (std::isfinite(test.youden.x) && std::isfinite(test.youden.y));
    auto legend_of = [&](bool stacked) {
        std::vector<legend_entry> entries;
        for (std::size_t i = 0; i < in.tests.size(); ++i) {
            const roc_curve& test = in.tests[i];
            entries.push_back(
                {test.name, series_colour(i), true, {0, 0}, std::nullopt, false, stacked ? "" : test.auc_text});
            if (stacked && !test.auc_text.empty())
                entries.push_back({test.auc_text, black, false, {0, 0}, std::nullopt, false, ""});
        }
        if (any_youden)
            entries.push_back({"Best cut-off (Youden)", black, false, {0, 0}, marker_kind::circle, true, ""});
        return entries;
    };

    // The square, and the legend beside it when the page is wide enough, the two centred across.
    const double top = margin + draw_title(c, in.title) + 1;
    const double axis_room = pitch + vertical_axis_width(unit, text_size) + 0.5;
    const double overhang = widest_label(unit, text_size) / 2;
    const double below = horizontal_axis_depth(text_size) + pitch;
    const double room_across = c.width - 2 * margin - axis_room - overhang;
    double side = std::max(10.0, std::min(room_across, c.height - margin - top - below));
    const double legend_gap = 4;
    std::vector<legend_entry> entries = legend_of(false);
    legend_measure legend = legend_size(entries, {});
    bool beside = side + legend_gap + legend.width <= room_across;
    if (!beside) {
        entries = legend_of(true);
        legend = legend_size(entries, {});
        beside = side + legend_gap + legend.width <= room_across;
    }
    beside = beside && !entries.empty();
    const double group = side + (beside ? legend_gap + legend.width - overhang : 0);
    const double left = margin + axis_room + std::max(0.0, (room_across - group) / 2);
    const double right = left + side, bottom = top + side;
    auto at = [&](point p) {
        return point{axis_position(unit, p.x, left, right), axis_position(unit, p.y, bottom, top)};
    };

    draw_rectangle(c, {left, top}, side, side, outlined(stroke{axis_width, black}), "frame");
    draw_line(c, at({0, 0}), at({1, 1}), stroke{axis_width, grey, {1.2, 0.8}}, "diagonal");

    std::vector<point> occupied;
    for (int k = 0; k <= 20; ++k) occupied.push_back(at({k / 20.0, k / 20.0}));
    for (std::size_t i = 0; i < in.tests.size(); ++i) {
        std::vector<point> line;
        for (point p : in.tests[i].points) {
            if (std::isfinite(p.x) && std::isfinite(p.y)) line.push_back(at(p));
        }
        occupied.insert(occupied.end(), line.begin(), line.end());
        draw_polyline(c, std::move(line), stroke{line_width, series_colour(i)}, "curve");
    }
    for (std::size_t i = 0; i < in.tests.size(); ++i) {
        const roc_curve& test = in.tests[i];
        if (!std::isfinite(test.youden.x) || !std::isfinite(test.youden.y)) continue;
        draw_marker(c, marker_kind::circle, at(test.youden), 1.8, paint{white, stroke{line_width, series_colour(i)}},
                    "youden");
    }

    draw_vertical_axis(c, unit, bottom, top, left, text_size);
    draw_horizontal_axis(c, unit, left, right, bottom, text_size);
    draw_text(c, {(left + right) / 2, bottom + horizontal_axis_depth(text_size) + pitch / 2 + drop}, in.x_label,
              text_in(text_size, anchor::middle), "axis-label");
    text_style vertical = text_in(text_size, anchor::middle);
    vertical.angle = 90;
    draw_text(c, {left - axis_room + 2 * drop, (top + bottom) / 2}, in.y_label, vertical, "axis-label");

    if (entries.empty()) return;
    point place = beside ? point{right + legend_gap, bottom - legend.height}
                         : legend_place({left, top, right, bottom}, legend, occupied, corner::bottom_right);
    draw_legend(c, place, entries, {}, nullptr);
}

}  // namespace figure
