// The Kaplan-Meier figure (survival_figure.h). Survival runs from 0 to 1 up the page, time from 0
// to a round tick at or beyond the latest time. The curves are drawn as one polyline a group (the
// limits one a stretch of defined values), censoring ticks 1.4 mm high. The legend goes in the
// plot's corner with the least of the lines under it, bottom-left first, or right of the plot
// when every corner would hide some of them.
#include "figure/survival_figure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "figure/axis.h"
#include "figure/page_parts.h"
#include "figure/style.h"
#include "figure/text_metrics.h"

namespace figure {

namespace {

double latest_time(const survival_group& g) {
    double t = 0;
    for (const survival_step& s : g.steps) {
        if (std::isfinite(s.time)) t = std::max(t, s.time);
    }
    for (const survival_step& s : g.censored) {
        if (std::isfinite(s.time)) t = std::max(t, s.time);
    }
    for (double f : g.follow_up) {
        if (std::isfinite(f)) t = std::max(t, f);
    }
    return t;
}

double end_of(const survival_group& g) { return std::isfinite(g.end_time) ? g.end_time : latest_time(g); }

// The step curve through values (one a step) from the steps' times to end, broken where a value
// is NaN: a list of stretches.
std::vector<std::vector<point>> step_stretches(const std::vector<survival_step>& steps,
                                               const std::vector<double>& values, double end) {
    std::vector<std::vector<point>> stretches;
    std::vector<point> current;
    for (std::size_t i = 0; i < steps.size() && i < values.size(); ++i) {
        double t = steps[i].time, v = values[i];
        double next = i + 1 < steps.size() ? steps[i + 1].time : std::max(end, t);
        if (!std::isfinite(v) || !std::isfinite(t)) {
            if (current.size() >= 2) stretches.push_back(std::move(current));
            current.clear();
            continue;
        }
        if (!current.empty()) current.push_back({t, current.back().y});  // the drop at t
        current.push_back({t, v});
        current.push_back({next, v});
    }
    if (current.size() >= 2) stretches.push_back(std::move(current));
    return stretches;
}

// Points every 2 mm along a polyline, for placing the legend off the curves.
void sample_along(const std::vector<point>& line, std::vector<point>& out) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        point a = line[i], b = line[i + 1];
        double length = std::hypot(b.x - a.x, b.y - a.y);
        int n = std::max(1, static_cast<int>(length / 2));
        for (int k = 0; k <= n; ++k) out.push_back({a.x + (b.x - a.x) * k / n, a.y + (b.y - a.y) * k / n});
    }
}

std::size_t at_risk(const std::vector<double>& sorted_times, double t) {
    return static_cast<std::size_t>(sorted_times.end() -
                                    std::lower_bound(sorted_times.begin(), sorted_times.end(), t * (1 - 1e-12)));
}

}  // namespace

void draw_survival(canvas& c, const survival_input& in) {
    double latest = 0;
    for (const survival_group& g : in.groups) latest = std::max(latest, end_of(g));
    axis time_axis;
    std::vector<double> given;
    for (double t : in.time_ticks) {
        if (std::isfinite(t) && t >= 0) given.push_back(t);
    }
    std::sort(given.begin(), given.end());
    if (given.size() >= 2) {
        time_axis = fixed_axis(0, std::max(given.back(), latest), given, false);
    } else {
        time_axis = linear_axis(0, latest > 0 ? latest : 1, 8);
    }
    const axis survival_axis = linear_axis(0, 1, 6);

    bool table = false;
    double widest_name = 0;  // in the table, with half the widest count (centred at time 0) beside it
    std::size_t most = 0;
    for (const survival_group& g : in.groups) {
        table = table || !g.follow_up.empty();
        widest_name = std::max(widest_name, text_width(printable_text(g.name), text_in(text_size)));
        most = std::max(most, g.follow_up.size());
    }
    widest_name += text_width(std::to_string(most), text_in(text_size)) / 2;
    // The lines in (time, survival), drawn below once the plot's place is known.
    struct line {
        std::vector<point> points;
        std::size_t group;
        bool limit;
    };
    std::vector<line> lines;
    for (std::size_t g = 0; g < in.groups.size(); ++g) {
        const survival_group& group = in.groups[g];
        if (in.limits) {
            for (const std::vector<double>* limit : {&group.lower, &group.upper}) {
                for (std::vector<point>& stretch : step_stretches(group.steps, *limit, end_of(group)))
                    lines.push_back({std::move(stretch), g, true});
            }
        }
        std::vector<double> survival;
        for (const survival_step& s : group.steps) survival.push_back(s.survival);
        for (std::vector<point>& stretch : step_stretches(group.steps, survival, end_of(group)))
            lines.push_back({std::move(stretch), g, false});
    }
    const bool any_limits = std::any_of(lines.begin(), lines.end(), [](const line& l) { return l.limit; });
    std::vector<legend_entry> entries;
    for (std::size_t g = 0; g < in.groups.size(); ++g)
        entries.push_back({in.groups[g].name, series_colour(g), true, {0, 0}, std::nullopt, false, ""});
    if (any_limits) entries.push_back({in.limits_label, grey, true, {0.8, 0.6}, std::nullopt, false, ""});
    std::vector<std::string> extra;
    if (!in.logrank_text.empty()) extra.push_back(in.logrank_text);
    const legend_measure legend = legend_size(entries, extra);

    const double pitch = line_pitch(text_size);
    const double drop = baseline_drop(text_size);
    const double top = margin + draw_title(c, in.title) + 1;
    const double axis_room = pitch + vertical_axis_width(survival_axis, text_size) + 0.5;
    const double left = margin + std::max(axis_room, table ? widest_name + 2 : 0);
    const double overhang = widest_label(time_axis, text_size) / 2;
    double right = c.width - margin - overhang;
    double below = horizontal_axis_depth(text_size) + pitch;
    std::size_t table_rows = 0;
    if (table) {
        for (const survival_group& g : in.groups) table_rows += !g.follow_up.empty();
        below += 0.4 * pitch + pitch * static_cast<double>(1 + table_rows);
    }
    const double bottom = std::max(top + 10, c.height - margin - below);
    auto at = [&](double t, double s) {
        return point{axis_position(time_axis, t, left, right), axis_position(survival_axis, s, bottom, top)};
    };
    auto placed = [&](std::vector<point> ps) {
        for (point& p : ps) p = at(p.x, p.y);
        return ps;
    };
    std::vector<point> occupied;  // points along the lines where the plot is full width
    for (const line& l : lines) sample_along(placed(l.points), occupied);

    // The legend in the plot's emptiest corner; right of the plot, which narrows for it, when even
    // that corner would hide some of the lines and the plot keeps two thirds of its width.
    const bool any_legend = !entries.empty() || !extra.empty();
    point legend_at = legend_place({left, top, right, bottom}, legend, occupied, corner::bottom_left);
    const double legend_gap = 3;
    const box legend_box{legend_at.x - 1, legend_at.y - 1, legend_at.x + legend.width + 1,
                         legend_at.y + legend.height + 1};
    if (any_legend && points_within(legend_box, occupied) > 0 &&
        legend.width + legend_gap + overhang <= (right - left) / 3) {
        right = c.width - margin - legend.width - legend_gap;
        legend_at = {right + legend_gap, top};
    }

    for (const line& l : lines) {
        const colour ink = series_colour(l.group);
        if (l.limit) {
            draw_polyline(c, placed(l.points), stroke{0.18, ink, {0.8, 0.6}}, "limits");
        } else {
            draw_polyline(c, placed(l.points), stroke{line_width, ink}, "curve");
        }
    }
    for (std::size_t g = 0; g < in.groups.size(); ++g) {
        for (const survival_step& s : in.groups[g].censored) {
            point p = at(s.time, s.survival);
            draw_line(c, {p.x, p.y - 0.7}, {p.x, p.y + 0.7}, stroke{line_width, series_colour(g)}, "censor");
        }
    }

    draw_vertical_axis(c, survival_axis, bottom, top, left, text_size);
    draw_horizontal_axis(c, time_axis, left, right, bottom, text_size);
    double y = bottom + horizontal_axis_depth(text_size);
    draw_text(c, {(left + right) / 2, y + pitch / 2 + drop}, in.time_label, text_in(text_size, anchor::middle),
              "axis-label");
    y += pitch;
    text_style vertical = text_in(text_size, anchor::middle);
    vertical.angle = 90;
    draw_text(c, {left - axis_room + 2 * drop, (top + bottom) / 2}, in.survival_label, vertical, "axis-label");

    if (table) {
        y += 0.4 * pitch;
        draw_text(c, {margin, y + pitch / 2 + drop}, "Number at risk", text_in(text_size, anchor::start, true),
                  "at-risk-heading");
        y += pitch;
        for (std::size_t g = 0; g < in.groups.size(); ++g) {
            const survival_group& group = in.groups[g];
            if (group.follow_up.empty()) continue;
            std::vector<double> times;
            for (double f : group.follow_up) {
                if (std::isfinite(f)) times.push_back(f);
            }
            std::sort(times.begin(), times.end());
            text_style name = text_in(text_size);
            name.ink = series_colour(g);
            draw_text(c, {margin, y + pitch / 2 + drop}, group.name, name, "at-risk-group");
            for (double t : time_axis.ticks) {
                if (t < time_axis.lower || t > time_axis.upper) continue;
                draw_text(c, {axis_position(time_axis, t, left, right), y + pitch / 2 + drop},
                          std::to_string(at_risk(times, t)), text_in(text_size, anchor::middle), "at-risk");
            }
            y += pitch;
        }
    }

    if (any_legend) draw_legend(c, legend_at, entries, extra, "logrank");
}

}  // namespace figure
